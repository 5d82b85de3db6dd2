/*
 * Drives the forklift through a loop of states: Wait, MoveToGet, MoveToSubmit, WaitSubmit,
 * BackToWait and Wait again. Update polls the press only in Wait; after that the end of one leg
 * starts the next, until the forklift stands in WaitSubmit and a call to TrySubmitBigWood sends it
 * back. One tween holds the leg under way. Nothing moves before SetData has turned None into Wait.
 */
#include "floors/board_press/forklift_view.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/tween/tweens.h"
#include "floors/board_press/wood_machine_view_4_1.h"

namespace millrace {
namespace {

constexpr float kSearchInterval = 0.2f;
constexpr float kPressLegSeconds = 0.4f;
constexpr float kCutterLegSeconds = 1.5f;
constexpr float kLookAhead = 0.02f;

Tween Along(Node* forklift, std::vector<Vec3> points, float seconds,
            tween::PathOptions options = {}) {
  return tween::Path(forklift, std::move(points), seconds, options).SetEase(Ease::Linear);
}

}  // namespace

ForkliftView::ForkliftView(Node* itemGO, WoodMachineView_4_1& woodMachineView_4_1)
    : ViewBase(itemGO),
      woodMachineView_4_1_(woodMachineView_4_1),
      path0_(itemGO->Require<SplineCurve>("ForkPath/path0")),
      path1_(itemGO->Require<SplineCurve>("ForkPath/path1")),
      forkliftTrans_(itemGO->Require("forklift")),
      wood_4_0_(itemGO->Require("forklift/wood_4_0")) {}

void ForkliftView::SetData() {
  // The old leg must stop first, or it would go on moving the forklift away from its parking
  // place.
  forkliftTween_.Kill();
  forkliftStatus_ = ForkliftStatus::Wait;
  const TransData& parking = path0_.path.at(0);
  forkliftTrans_->SetPose(parking.position, Euler(parking.rotation));
  wood_4_0_->SetActive(false);
}

void ForkliftView::Update() {
  if (forkliftStatus_ == ForkliftStatus::Wait) AutoSearchBigWood();
}

void ForkliftView::AutoSearchBigWood() {
  if (!TickTimer(autoSearchBigWoodTime_, kSearchInterval)) return;
  if (woodMachineView_4_1_.IsBigWoodReady()) MoveToGetBigWood();
}

void ForkliftView::MoveToGetBigWood() {
  const Tween trip = Along(forkliftTrans_, path0_.pathVector3, kPressLegSeconds);
  Drive(ForkliftStatus::MoveToGet, trip, [this] {
    wood_4_0_->SetActive(true);
    // The result needs no check: the trip began because a block was ready, and only this call ends
    // that readiness.
    woodMachineView_4_1_.TryGetBigWood();
    MoveToSubmit();
  });
}

void ForkliftView::MoveToSubmit() {
  // Backs out to the start that both paths share, then drives on to the cutter: 0.4 + 1.5 = 1.9
  // seconds at a time scale of 1.
  const Tween trip = Sequence::Create(this)
                         .Append(Reverse(path0_, kPressLegSeconds))
                         .Append(Along(forkliftTrans_, path1_.pathVector3, kCutterLegSeconds,
                                       {.lookAhead = kLookAhead}));
  Drive(ForkliftStatus::MoveToSubmit, trip,
        [this] { forkliftStatus_ = ForkliftStatus::WaitSubmit; });
}

std::optional<TransData> ForkliftView::TrySubmitBigWood() {
  if (!IsBigWoodReady()) return std::nullopt;
  // Taken before the forklift starts back, because the cutter lays its own block at this pose.
  const TransData load(wood_4_0_);
  wood_4_0_->SetActive(false);
  BackToWait();
  return load;
}

void ForkliftView::BackToWait() {
  Drive(ForkliftStatus::BackToWait, Reverse(path1_, kCutterLegSeconds),
        [this] { forkliftStatus_ = ForkliftStatus::Wait; });
}

Tween ForkliftView::Reverse(const SplinePath& path, float seconds) const {
  return Along(forkliftTrans_, {path.pathVector3.rbegin(), path.pathVector3.rend()}, seconds,
               {.lookAhead = kLookAhead, .backward = true});
}

void ForkliftView::Drive(ForkliftStatus status, Tween trip, Action onArrived) {
  forkliftStatus_ = status;
  forkliftTween_ = trip.SetOwner(this).OnComplete(std::move(onArrived));
  // A new tween does not know the current speed, so each leg has to be given it at its start.
  RefreshSpeed();
}

void ForkliftView::RefreshSpeed() {
  // With a boost of 1 and the last step's factor of 2, the 1.5-second leg takes 0.75 seconds.
  forkliftTween_.SetTimeScale(FactoryMgr::Instance().GetBoostSpeedMul() *
                              woodMachineView_4_1_.GetLocalSpeedMul());
}

}  // namespace millrace
