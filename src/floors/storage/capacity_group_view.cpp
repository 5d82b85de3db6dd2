/*
 * Treats the slots of several models as one row, indexed from the first slot of the first model.
 * An item reserves a slot, then lands in it, and neither count is let past the capacity. A change
 * to the landed count or the capacity redraws the models, while a reservation alone shows nothing.
 */
#include "floors/storage/capacity_group_view.h"

namespace millrace {

CapacityGroupView::CapacityGroupView(std::vector<BuildWoodCapacityViewBase*> models)
    : buildWoodCapacityViewList_(std::move(models)) {
  for (const BuildWoodCapacityViewBase* model : buildWoodCapacityViewList_) {
    for (Node* slot : model->WoodList()) woodTransDataList_.emplace_back(slot);
  }
}

void CapacityGroupView::RefreshMaxCapacity(int curStep, int maxStep) {
  const int totalCapacity = static_cast<int>(woodTransDataList_.size());
  // Integer division rounds down: step 1 of 5 with 12 slots opens 2. A maxStep of 0 gives no
  // capacity instead of a division by zero.
  fixedMaxCapacity_ = maxStep == 0 ? 0 : Clamp(curStep * totalCapacity / maxStep, 0, totalCapacity);
  curWoodCount_ = std::min(curWoodCount_, fixedMaxCapacity_);
  regWoodCount_ = std::min(regWoodCount_, fixedMaxCapacity_);
  RefreshCapacityWoodView();
}

void CapacityGroupView::SetStorageWoodCount(int count) {
  regWoodCount_ = curWoodCount_ = Clamp(count, 0, fixedMaxCapacity_);
  RefreshCapacityWoodView();
}

std::optional<TransData> CapacityGroupView::TryPreAddWood() {
  if (IsFull()) return std::nullopt;
  return woodTransDataList_[regWoodCount_++];
}

bool CapacityGroupView::TryAddWood(int count) {
  if (curWoodCount_ + count > fixedMaxCapacity_) return false;
  curWoodCount_ += count;
  RefreshCapacityWoodView();
  return true;
}

bool CapacityGroupView::TryAddWood_AutoReg(int count) {
  // Room for the reservation is tested first, so a failure leaves both counts as they were.
  if (regWoodCount_ + count > fixedMaxCapacity_ || !TryAddWood(count)) return false;
  regWoodCount_ += count;
  return true;
}

std::optional<TransData> CapacityGroupView::TryRemoveWood() {
  if (!HasRes()) return std::nullopt;
  regWoodCount_ = std::max(0, regWoodCount_ - 1);
  --curWoodCount_;
  RefreshCapacityWoodView();
  // The count is already lowered, so it is the index of the freed slot: of 5 items, slot 4.
  return woodTransDataList_[curWoodCount_];
}

void CapacityGroupView::RefreshCapacityWoodView() {
  int slotsBefore = 0;
  for (BuildWoodCapacityViewBase* model : buildWoodCapacityViewList_) {
    model->RefreshActive(fixedMaxCapacity_ > slotsBefore);
    // With models of 4 slots and 5 items, the second model gets 1 and a third gets -3, which hides
    // its slots.
    model->RefreshWoodCount(curWoodCount_ - slotsBefore);
    slotsBefore += static_cast<int>(model->WoodList().size());
  }
  if (maxTipTrans_) maxTipTrans_->SetActive(curWoodCount_ >= fixedMaxCapacity_);
}

}  // namespace millrace
