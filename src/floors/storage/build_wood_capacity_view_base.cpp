/*
 * Switches the child nodes of one storage model on and off, by item count and by build stage.
 */
#include "floors/storage/build_wood_capacity_view_base.h"

namespace millrace {
namespace {

constexpr float kBuildSeconds = 1.5f;

Handle<Node> FirstChildOf(const Node* parent) { return parent ? parent->Child(0) : nullptr; }

}  // namespace

BuildWoodCapacityViewBase::BuildWoodCapacityViewBase(Node* itemGO)
    : ViewBase(itemGO),
      modelTrans(itemGO->Find("ActiveModel/model")),
      woodParent(itemGO->Require("ActiveModel/woodPos")),
      buildRoot(FirstChildOf(itemGO->Find("CreateAniModel"))) {
  if (woodParent) woodList_ = woodParent->Children();
}

void BuildWoodCapacityViewBase::RefreshWoodCount(int count) {
  // The count drops by one at each slot, so with three slots and a count of 2 the third is hidden.
  // Zero or a negative count hides them all, and a surplus has no effect.
  for (const Handle<Node>& slot : woodList_) slot->SetActive(count-- > 0);
}

void BuildWoodCapacityViewBase::PlayUnlockAni() {
  ShowBuildModel(true);
  CallAfter(kBuildSeconds, this, [this] { ShowBuildModel(false); });
}

void BuildWoodCapacityViewBase::ShowBuildModel(bool building) {
  isInCreateAni_ = building;
  if (modelTrans) modelTrans->SetActive(!building);
  if (buildRoot) buildRoot->SetActive(building);
}

}  // namespace millrace
