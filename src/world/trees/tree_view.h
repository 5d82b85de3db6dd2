#pragma once

#include <string>

#include "foundation/view/view_base.h"

namespace millrace {

enum class TreeModelType { None, Normal, Cut, Sprite };

// One tree of a ring: standing, cut to a stump, or a cheap likeness of itself further out. It wraps
// a placeholder of the scene, under which it hangs one of two kinds of tree.
class TreeView : public ViewBase {
 public:
  static constexpr float HIT_EFFECT_DURATION = 3;
  static constexpr std::string_view HIT_EFFECT_NAME = "Hit_Tree";
  // Seconds of boosted time that one AutoRestore stands for.
  static constexpr float kRestoreStep = 0.1f;

  TreeView(Node* placeholder, bool isSnow);

  void ClearData() override { ItemGO->Destroy(); }

  // Fells it in the manner of truck 1 to 5. False when it is already cut.
  bool PlayHitEffect(int truckIndex);
  // False when it already has that model.
  bool ChangeModel(TreeModelType type);
  // A cut tree stands again after `nextRestoreTime`, give or take a tenth.
  void AutoRestore(float nextRestoreTime);

  TreeModelType ModelType() const { return treeModelType_; }
  std::string GetTreeDownEffectName() const;

  // Its bearing about the origin, in [0, 360), in the sense in which a yaw turns +x.
  const float angle;

 private:
  Handle<Node> fullModel_;
  Handle<Node> cutModel_;
  Handle<Node> spriteModel_;
  int treeVerIndex_;
  bool isSnow_;
  TreeModelType treeModelType_ = TreeModelType::Normal;
  float restoreTime_ = 0;  // Exactly 0 for a fresh cut.
};

}  // namespace millrace
