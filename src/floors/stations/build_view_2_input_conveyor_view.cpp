/*
 * Moves beams from the input rack to a short belt, and from its head to an idle drill by robot
 * arm. Update drives it all: it refills the belt on a timer and ticks the arm, whose State goes
 * from Idle through MoveToTakeItem, WaitPutItem and MoveToPutItem back to Idle. Idle and
 * WaitPutItem are polled here, while the two moves end in landing callbacks.
 */
#include "floors/stations/build_view_2_input_conveyor_view.h"

#include "economy/factory/factory_mgr.h"
#include "economy/factory/floor_info.h"
#include "engine/core/frame_time.h"
#include "floors/machines/wood_machine_view_2.h"
#include "floors/stations/build_view_2.h"
#include "foundation/object_pool.h"

namespace millrace {
namespace {

constexpr float kQueueSpacing = 0.4f;
constexpr float kMinMoveToAdd = 0.5f;
constexpr float kCheckInterval = 0.2f;
constexpr float kJumpSeconds = 0.6f;  // With one drill; the arm keeps up by dividing it among them.
constexpr Vec3 kPutOffset{0, 0.5f, 0};

}  // namespace

BuildView2_InputConveyorView::BuildView2_InputConveyorView(Node* machineRoot,
                                                           const SplinePath& splinePath,
                                                           BuildView_2& station)
    : ViewBase(machineRoot), roboticView(machineRoot->Require("Robotic")), buildView_2_(station) {
  roboticView.SetLocalSpeedMul(ROBOTIC_SPEED_MUL);
  const std::vector<TransData>& samples = splinePath.path;
  if (samples.size() < 2) return;
  queueLine_.emplace(samples[0].position, samples[1].position, kQueueSpacing, kMinMoveToAdd);
  beamRotation_ = Euler(samples[0].rotation + Vec3(0, 90, 0));
}

void BuildView2_InputConveyorView::ClearData() {
  if (queueLine_) queueLine_->ClearData();
  roboticView.ClearData();
}

void BuildView2_InputConveyorView::Update() {
  if (!queueLine_) return;
  // The belt and its refill timer share the boosted time, so a boost speeds up both alike.
  const float boostedTime = FrameTime::Delta() * FactoryMgr::Instance().GetBoostSpeedMul();
  queueLine_->Update(boostedTime);
  if (TickTimer(checkTime_, kCheckInterval, boostedTime)) TryAddQueueMember();
  // A landing changes State inside this call, so the checks below already see the new state in the
  // same frame.
  roboticView.Update();
  if (roboticView.State == RoboticState::Idle) AutoTakeWood();
  if (roboticView.State == RoboticState::WaitPutItem) AutoCheckWoodMachine();
}

void BuildView2_InputConveyorView::TryAddQueueMember() {
  // Room on the belt is checked before the rack gives up a beam; the other way round, a beam
  // without room would be lost.
  if (!queueLine_->CanAddNewMember()) return;
  if (!buildView_2_.TryRemoveWood(BuildView_2::kInputGroup)) return;
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> beam = pool.Get("Other/Wood", "Wood_1", pool.TempGOInConveyorPool());
  beam->SetPose(queueLine_->StartPos, beamRotation_);
  queueLine_->TryAdd(std::make_unique<QueueMember>(beam));
}

bool BuildView2_InputConveyorView::TryRemoveQueueMember(QueueMember* member) {
  if (!queueLine_) return false;
  queueLine_->Remove(member);
  return true;
}

void BuildView2_InputConveyorView::AutoTakeWood() {
  if (!TickTimer(autoTakeWoodTime_, kCheckInterval)) return;
  const QueueMember* head = queueLine_->GetFirstMember();
  if (!head || !roboticView.IsIdle() || roboticView.HasItem()) return;
  // The step counts from 0, so the added 1 gives 0.6 / 1 = 0.6 seconds at step 0 and 0.6 / 3 = 0.2
  // at step 2, and keeps the divisor above zero.
  roboticView.jumpDuration =
      kJumpSeconds / static_cast<float>(buildView_2_.FloorInfo->GetShowStep() + 1);
  roboticView.MoveToTarget(head->Trans, [this] { OnArmTakeItemComplete(); });
  // This relies on the jump landing in a later Update: a callback from within MoveToTarget would
  // have its State overwritten here.
  roboticView.State = RoboticState::MoveToTakeItem;
  roboticView.StartClampWork();
}

void BuildView2_InputConveyorView::OnArmTakeItemComplete() {
  // The head is looked up again because the queue may have changed during the jump. If it is
  // empty, the arm goes back to Idle with nothing in hand.
  QueueMember* head = queueLine_->GetFirstMember();
  roboticView.State = head ? RoboticState::WaitPutItem : RoboticState::Idle;
  if (!head) return;
  // The queued beam is destroyed in the same step in which the arm shows its held model, so the
  // beam seems to change hands.
  TryRemoveQueueMember(head);
  roboticView.SetHasItem(true);
  autoCheckWoodMachineTime_ = kCheckInterval;
}

void BuildView2_InputConveyorView::AutoCheckWoodMachine() {
  if (!TickTimer(autoCheckWoodMachineTime_, kCheckInterval)) return;
  // While the output rack is full no drill is fed, and the beam waits in the gripper.
  if (!roboticView.IsIdle() || buildView_2_.GetOutputCapacityView().IsFull()) return;
  const std::optional<int> index = buildView_2_.GetIdleWoodMachine();
  if (!index) return;
  // The index alone would not do, since it may name another drill by the time the arm lands. The
  // handle is kept too, and both are compared then.
  const Handle<WoodMachineView_2> drill = buildView_2_.Drill(*index);
  roboticView.MoveToTarget(drill->Trans->Position() + kPutOffset,
                           [this, index, drill] { OnArmPutItemComplete(*index, drill); });
  roboticView.State = RoboticState::MoveToPutItem;
}

void BuildView2_InputConveyorView::OnArmPutItemComplete(int index, WoodMachineView_2* drill) {
  autoCheckWoodMachineTime_ = kCheckInterval;
  // A prestige may have taken the drill away during the jump; the beam then goes to another.
  if (!drill || drill != buildView_2_.Drill(index)) {
    roboticView.State = RoboticState::WaitPutItem;
    return;
  }
  roboticView.SetHasItem(false);
  roboticView.State = RoboticState::Idle;
  buildView_2_.StartDrill(index);
}

}  // namespace millrace
