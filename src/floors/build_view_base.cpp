/*
 * Runs what the stations share: storage groups, their saved counts, the machines and the floor's
 * pad. SetData binds the floor's data, sizes and restores the groups and registers for the save
 * message; ClearData saves, unregisters and removes the machines. In between, Update ticks the
 * machines, and ShowStepModel fits capacity and machine count to the upgrade step. A group is
 * known by its index, which follows the order of the AddCapacityGroup calls and is also part of
 * its save key.
 */
#include "floors/build_view_base.h"

#include "economy/factory/build_info.h"
#include "engine/core/delete_later.h"
#include "engine/particles/particle_system.h"
#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"
#include "world/factory_view.h"
#include "world/panels/floor_ui.h"
#include "world/scene_lookup.h"

namespace millrace {
namespace {

constexpr int kStepCount = 6;

Handle<Node> FindMachineRoot(const Node& floor) {
  Handle<Node> found;
  for (const Handle<Node>& child : floor.Children()) {
    // The search goes on after a match, so a later child replaces an earlier one. The test is
    // case-sensitive, and without a match the handle stays empty, which the constructor allows
    // for.
    if (child->Name().find("machine") != std::string::npos) found = child;
  }
  return found;
}

}  // namespace

// Members are initialised in the order the class declares them, so machineRoot has to stay
// declared ahead of conveyorRoot and upgradeFX_, which are looked up under it.
BuildViewBase::BuildViewBase(Node* itemGO, FactoryView* factoryView)
    : FloorView(itemGO, factoryView),
      machineRoot(FindMachineRoot(*itemGO)),
      conveyorRoot(machineRoot ? machineRoot->Find("Conveyor") : nullptr),
      aniLookPos(itemGO->Find("AniLookPos")),
      upgradeFX_(machineRoot ? machineRoot->Find<ParticleSystem>("Level_upFX") : nullptr) {
  if (const Handle<Node> submitPos = itemGO->Find("SubmitPos")) {
    submitPosList_ = submitPos->Children();
  }
}

BuildViewBase::~BuildViewBase() = default;

void BuildViewBase::InitFloorUI() {
  if (const Handle<Node> pad = ItemGO->Find("FloorUI")) floorUI = std::make_unique<FloorUI>(pad);
}

CapacityGroupView& BuildViewBase::AddCapacityGroup(const std::vector<Handle<Node>>& models,
                                                   Node* maxTip) {
  std::vector<BuildWoodCapacityViewBase*> views;
  for (const Handle<Node>& model : models) {
    if (!model) continue;
    buildWoodCapacityViewList_.push_back(std::make_unique<BuildWoodCapacityViewBase>(model));
    views.push_back(buildWoodCapacityViewList_.back().get());
  }
  // The list owns groups through pointers, so the returned reference stays valid when more groups
  // are added.
  auto& group = *capacityGroupViewList_.emplace_back(std::make_unique<CapacityGroupView>(views));
  group.InitMaxTipsTrans(maxTip);
  return group;
}

void BuildViewBase::SetData(millrace::FloorInfo* floorInfo, float height) {
  FloorView::SetData(floorInfo, height);
  // Null when the floor's data is of another type.
  buildInfo = dynamic_cast<BuildInfo*>(floorInfo);
  if (floorUI) floorUI->SetData(this);
  // Capacity is set before the restore, which works out its least count from MaxWoodCount.
  RefreshMaxCapacity();
  TryRestoreStorageData();
  Send::RegisterMsg(SendType::SaveGame, this, &BuildViewBase::SaveStorageData);
  factoryView->PreloadNextFloorPrefab(floorInfo, false);
}

void BuildViewBase::ClearData() {
  for (const auto& group : capacityGroupViewList_) group->ClearData();
  // Saved ahead of the base's cleanup, because the keys are built from FloorInfo and nothing is
  // saved once that is null.
  SaveStorageData();
  Send::UnregisterMsg(SendType::SaveGame, this, &BuildViewBase::SaveStorageData);
  FloorView::ClearData();
  preRegWoodCount_ = 0;
  if (floorUI) floorUI->ClearData();
  while (!woodCoreMachineViewList_.empty()) RemoveLastMachine();
  createTween_.Complete();
}

void BuildViewBase::Update() {
  FloorView::Update();
  // By index, because a machine's work may end in a refresh of the station.
  for (std::size_t i = 0; i < woodCoreMachineViewList_.size(); ++i) {
    woodCoreMachineViewList_[i]->Update();
  }
}

void BuildViewBase::RefreshAnimSpeed() {
  FloorView::RefreshAnimSpeed();
  for (const auto& machine : woodCoreMachineViewList_) machine->RefreshSpeed();
}

void BuildViewBase::ShowStepModel() {
  FloorView::ShowStepModel();
  // Both refreshes below read the step from FloorInfo.
  if (!FloorInfo) return;
  RefreshMaxCapacity();
  RefreshWoodMachine();
}

void BuildViewBase::PlayUnlockFX() {
  for (const auto& group : capacityGroupViewList_) group->ResetRes();
  // Saved at once, so that counts stored earlier under the same keys do not outlive the reset.
  SaveStorageData();
}

void BuildViewBase::PlayUpgradeFX() {
  FloorView::PlayUpgradeFX();
  if (upgradeFX_) upgradeFX_->Play();
}

void BuildViewBase::SetOpen(bool isOpen) {
  if (floorUI) floorUI->SetOpen(isOpen);
}

void BuildViewBase::RefreshWoodMachine() {
  // At step 2 three machines are wanted: of five, the last two go; with one, those of index 1 and
  // 2 are made.
  const int wanted = FloorInfo->GetShowStep() + 1;
  const auto count = [this] { return static_cast<int>(woodCoreMachineViewList_.size()); };
  while (count() > wanted) RemoveLastMachine();
  while (count() < wanted) {
    std::unique_ptr<IWoodMachine> machine = CreateWoodCoreMachineView(count());
    // Null has to end the loop, since the count would not change and the same index would be asked
    // for without end.
    if (!machine) return;
    woodCoreMachineViewList_.emplace_back(std::move(machine))->SetData(true);
  }
}

void BuildViewBase::RemoveLastMachine() {
  // The machine leaves the list before it is cleared, so nothing set off by ClearData finds it
  // there. Its deletion waits, because the removal may have come from the machine's own Update.
  std::unique_ptr<IWoodMachine> machine = std::move(woodCoreMachineViewList_.back());
  woodCoreMachineViewList_.pop_back();
  machine->ClearData();
  DeleteLater(std::move(machine));
}

Handle<Node> BuildViewBase::GetNearestSubmitPos(Vec3 pos) const {
  return NearestTo(pos, submitPosList_);
}

void BuildViewBase::UnPreRegWorkerCapacityWoodCount(int count) {
  // ClearData sets the count to 0, so a worker that cancels later would otherwise push it below
  // zero.
  preRegWoodCount_ = std::max(0, preRegWoodCount_ - count);
}

void BuildViewBase::RefreshMaxCapacity() {
  for (const auto& group : capacityGroupViewList_) {
    // Steps count from 0, so step 2 is passed as 3 of 6 and step 5 as 6 of 6.
    group->RefreshMaxCapacity(FloorInfo->GetShowStep() + 1, kStepCount);
  }
}

// Once only: on a later visit the view still has its counts.
void BuildViewBase::TryRestoreStorageData() {
  // A floor in another state leaves the flag unset, so a later SetData can still do the one
  // restore.
  if (hasRestoreStorageData_ || FloorInfo->State() != FloorState::Unlock) return;
  hasRestoreStorageData_ = true;
  for (std::size_t i = 0; i < capacityGroupViewList_.size(); ++i) {
    CapacityGroupView& group = *capacityGroupViewList_[i];
    // Rounded up: a capacity of 15 gives 7.5 and so 8. A saved 3 is then raised to 8, while a
    // saved 12 stays.
    const int least =
        CeilToInt(static_cast<float>(group.MaxWoodCount()) * BUILD_STORAGE_MIN_RESTORE_RATE);
    group.SetStorageWoodCount(std::max(LocalSave::GetInt(GetStorageSaveKey(i)), least));
  }
}

void BuildViewBase::SaveStorageData() {
  if (!FloorInfo) return;
  for (std::size_t i = 0; i < capacityGroupViewList_.size(); ++i) {
    LocalSave::SetInt(GetStorageSaveKey(i), capacityGroupViewList_[i]->CurWoodCount());
  }
}

std::string BuildViewBase::GetStorageSaveKey(std::size_t capacityIndex) const {
  // FloorID 8 in Factory 1 keeps group 0 under BUILD_STORAGE_COUNT_8_1_0. Reordering these parts,
  // or a station's groups, would detach counts already saved.
  return fmt::format("{0}_{1}_{2}_{3}", BUILD_STORAGE_COUNT_KEY, FloorInfo->RefFloor().FloorID,
                     FloorInfo->RefFloor().Factory, capacityIndex);
}

}  // namespace millrace
