#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "floors/i_wood_machine.h"
#include "floors/storage/capacity_group_view.h"
#include "world/floor_view.h"

namespace millrace {

class BuildInfo;
class ParticleSystem;

// What all five stations share: groups of storage slots whose counts are saved, the points at which
// workers hand wood in, one machine for each upgrade step, and the floor's pad.
//
// An item first reserves a slot (TryPreAddWood), flies there, and then lands (TryAddWood). Every
// operation refuses rather than overfills. `targetCapacity` is the index of a group.
class BuildViewBase : public FloorView {
 public:
  static constexpr std::string_view BUILD_STORAGE_COUNT_KEY = "BUILD_STORAGE_COUNT";
  // A loaded game finds every group at least this full.
  static constexpr float BUILD_STORAGE_MIN_RESTORE_RATE = 0.5f;
  // The group that workers fill.
  static constexpr int kWorkerGroup = 0;

  BuildViewBase(Node* itemGO, FactoryView* factoryView);
  ~BuildViewBase() override;

  void SetData(millrace::FloorInfo* floorInfo, float height) override;
  // Saves the landed counts, so a station lands whatever it wants kept before it calls this.
  void ClearData() override;
  void Update() override;
  void RefreshAnimSpeed() override;
  void ShowStepModel() override;
  // A new station starts empty.
  void PlayUnlockFX() override;
  void PlayUpgradeFX() override;

  // Opens or closes the pad.
  virtual void SetOpen(bool isOpen);
  // Plays the build-up, once the window that announces the new floor has closed.
  virtual void ManualStartBuildAni() {}

  // --- Storage ---
  bool IsCapacityFull(int targetCapacity) const { return Group(targetCapacity).IsFull(); }
  bool HasRes(int targetCapacity) const { return Group(targetCapacity).HasRes(); }
  std::optional<TransData> TryPreAddWood(int targetCapacity) {
    return Group(targetCapacity).TryPreAddWood();
  }
  bool TryAddWood(int targetCount, int targetCapacity) {
    return Group(targetCapacity).TryAddWood(targetCount);
  }
  bool TryAddWood_AutoReg(int targetCount, int targetCapacity) {
    return Group(targetCapacity).TryAddWood_AutoReg(targetCount);
  }
  std::optional<TransData> TryRemoveWood(int targetCapacity) {
    return Group(targetCapacity).TryRemoveWood();
  }
  // Throws for a group that the station does not have.
  CapacityGroupView& Group(int index) const { return *capacityGroupViewList_.at(index); }
  void SaveStorageData();

  // --- Workers ---
  // The first of equally near ones; empty when the station has none.
  Handle<Node> GetNearestSubmitPos(Vec3 pos) const;
  // The reserved count and the capacity of kWorkerGroup, in a station that takes wood.
  virtual int GetWorkerCapacityCurWoodCount() const { return 0; }
  virtual int GetWorkerCapacityMaxWoodCount() const { return 0; }
  // Logs that workers have announced and that have not landed yet.
  int PreRegWoodCount() const { return preRegWoodCount_; }
  virtual void PreRegWorkerCapacityWoodCount(int count) { preRegWoodCount_ += count; }
  virtual void UnPreRegWorkerCapacityWoodCount(int count);

  BuildInfo* buildInfo = nullptr;  // Stays set after ClearData, for work that ends late.
  const Handle<Node> machineRoot;  // The last child with "machine" in its name.
  const Handle<Node> conveyorRoot;
  const Handle<Node> aniLookPos;  // Where the camera looks during the build-up.

 protected:
  void InitFloorUI() override;

  // For a station's constructor: makes the next group of the storage models at these nodes.
  // `maxTip` is its "full" sign, and may be null.
  CapacityGroupView& AddCapacityGroup(const std::vector<Handle<Node>>& models, Node* maxTip);

  // Adds or removes machines until there is one more than the upgrade step.
  virtual void RefreshWoodMachine();
  // Null when the station has no such machine.
  virtual std::unique_ptr<IWoodMachine> CreateWoodCoreMachineView(int /*index*/) { return nullptr; }

  std::vector<std::unique_ptr<IWoodMachine>> woodCoreMachineViewList_;
  std::vector<std::unique_ptr<BuildWoodCapacityViewBase>> buildWoodCapacityViewList_;
  // The running build-up. ClearData completes it.
  Tween createTween_;

 private:
  void RefreshMaxCapacity();
  void TryRestoreStorageData();
  std::string GetStorageSaveKey(std::size_t capacityIndex) const;
  void RemoveLastMachine();

  Handle<ParticleSystem> upgradeFX_;
  std::vector<Handle<Node>> submitPosList_;
  std::vector<std::unique_ptr<CapacityGroupView>> capacityGroupViewList_;
  int preRegWoodCount_ = 0;
  bool hasRestoreStorageData_ = false;
};

}  // namespace millrace
