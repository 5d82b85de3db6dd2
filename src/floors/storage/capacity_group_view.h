#pragma once

#include <optional>
#include <vector>

#include "floors/storage/build_wood_capacity_view_base.h"
#include "foundation/view/trans_data.h"

namespace millrace {

// A row of slots spread over one or more storage models, filled in order. It counts the slots that
// are reserved, which takes in items still on their way, and those whose item has landed.
class CapacityGroupView {
 public:
  // The models must outlive it. It has no capacity until RefreshMaxCapacity.
  explicit CapacityGroupView(std::vector<BuildWoodCapacityViewBase*> models);

  // The sign that shows while every slot in use holds an item.
  void InitMaxTipsTrans(Node* maxTip) { maxTipTrans_ = maxTip; }
  // Opens that share of its slots, and cuts both counts down to it.
  void RefreshMaxCapacity(int curStep, int maxStep);
  // Drops the reservations of items that are still on their way.
  void ClearData() { regWoodCount_ = curWoodCount_; }
  void ResetRes() { SetStorageWoodCount(0); }
  void SetHalfRes() { SetStorageWoodCount(fixedMaxCapacity_ / 2); }
  // Sets both counts, within the capacity.
  void SetStorageWoodCount(int count);

  // Reserves the next slot and gives its pose.
  std::optional<TransData> TryPreAddWood();
  // Lands items whose slots were reserved before.
  bool TryAddWood(int count);
  // Reserves and lands in one step.
  bool TryAddWood_AutoReg(int count);
  // Takes the item that landed last and gives the pose of its slot.
  std::optional<TransData> TryRemoveWood();

  bool IsFull() const { return regWoodCount_ >= fixedMaxCapacity_; }
  bool HasRes() const { return curWoodCount_ > 0; }
  // Reserved, landed, and the capacity.
  int WorkerSubmitWoodCount() const { return regWoodCount_; }
  int CurWoodCount() const { return curWoodCount_; }
  int MaxWoodCount() const { return fixedMaxCapacity_; }

 private:
  void RefreshCapacityWoodView();

  std::vector<BuildWoodCapacityViewBase*> buildWoodCapacityViewList_;
  std::vector<TransData> woodTransDataList_;  // One for each slot, as it stood at construction.
  Handle<Node> maxTipTrans_;
  int regWoodCount_ = 0;
  int curWoodCount_ = 0;
  int fixedMaxCapacity_ = 0;
};

}  // namespace millrace
