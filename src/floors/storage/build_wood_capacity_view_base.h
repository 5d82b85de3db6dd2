#pragma once

#include <vector>

#include "foundation/view/view_base.h"

namespace millrace {

// One storage model, such as a rack. Each child of "ActiveModel/woodPos" is a slot: the picture of
// an item, shown while the slot is filled.
class BuildWoodCapacityViewBase : public ViewBase {
 public:
  explicit BuildWoodCapacityViewBase(Node* itemGO);

  void ClearData() override {}
  // Shows the first `count` slots and hides the rest.
  void RefreshWoodCount(int count);
  void RefreshActive(bool active) { ItemGO->SetActive(active); }
  // Shows the build model in place of the finished one for as long as its animation takes.
  void PlayUnlockAni();

  bool IsInCreateAni() const { return isInCreateAni_; }
  const std::vector<Handle<Node>>& WoodList() const { return woodList_; }

  const Handle<Node> modelTrans;  // "ActiveModel/model"
  const Handle<Node> woodParent;  // "ActiveModel/woodPos"
  const Handle<Node> buildRoot;   // The first child of "CreateAniModel"; may be empty.

 private:
  void ShowBuildModel(bool building);

  std::vector<Handle<Node>> woodList_;
  bool isInCreateAni_ = false;
};

}  // namespace millrace
