/*
 * Gives each placeholder a random kind of tree and switches between its three models, one of which
 * shows at a time. PlayHitEffect cuts the tree and starts two pooled effects, and repeated
 * AutoRestore calls then bring it back. ChangeModel is the one place where the state changes, so
 * the others rely on its result or on the state it leaves.
 */
#include "world/trees/tree_view.h"

#include <fmt/format.h>

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "foundation/nq_tools.h"
#include "foundation/object_pool.h"
#include "world/trees/tree_hit_effect_pool.h"

namespace millrace {
namespace {

constexpr int kTreeKinds = 2;
constexpr Vec3 kHitEffectOffset{0, 1.5f, 0};
constexpr Vec3 kFallEffectOffset{0, 2, 0};
constexpr float kRestoreSpread = 0.1f;
constexpr float kGrowSeconds = 0.25f;

}  // namespace

TreeView::TreeView(Node* placeholder, bool isSnow)
    : ViewBase(placeholder),
      angle(YawFromX(placeholder->Position())),
      treeVerIndex_(Rng().Range(1, kTreeKinds + 1)),
      isSnow_(isSnow) {
  const std::string name =
      isSnow ? fmt::format("tree_{}_world2", treeVerIndex_) : fmt::format("tree{}", treeVerIndex_);
  const Handle<Node> tree = ObjectPool::Instance().Get("Other/Tree", name, placeholder);
  if (!tree) return;
  tree->SetLocalScale(kOne);
  fullModel_ = tree->Require("type");
  cutModel_ = tree->Require("tree_cut");
  spriteModel_ = tree->Require("tree_spr");
}

bool TreeView::PlayHitEffect(int truckIndex) {
  if (!ChangeModel(TreeModelType::Cut)) return false;
  const Vec3 foot = Trans->Position();
  TreeHitEffectPool::Play(HIT_EFFECT_NAME, foot + kHitEffectOffset, TreeHitEffectItem::kAllChildren,
                          HIT_EFFECT_DURATION);
  // Trucks count from 1 and children from 0, so truck 3 shows child 2.
  TreeHitEffectPool::Play(GetTreeDownEffectName(), foot + kFallEffectOffset, truckIndex - 1,
                          HIT_EFFECT_DURATION);
  return true;
}

std::string TreeView::GetTreeDownEffectName() const {
  return fmt::format("treeDownFX_group_tree_{}{}", treeVerIndex_, isSnow_ ? "_world2" : "");
}

bool TreeView::ChangeModel(TreeModelType type) {
  if (type == treeModelType_) return false;
  // Zero marks a fresh cut, which makes AutoRestore draw a new random start.
  if (type == TreeModelType::Cut) restoreTime_ = 0;
  treeModelType_ = type;
  NQTools::SetExpandActive(fullModel_, type == TreeModelType::Normal);
  NQTools::SetExpandActive(cutModel_, type == TreeModelType::Cut);
  NQTools::SetExpandActive(spriteModel_, type == TreeModelType::Sprite);
  return true;
}

void TreeView::AutoRestore(float nextRestoreTime) {
  if (treeModelType_ != TreeModelType::Cut) return;
  if (restoreTime_ < nextRestoreTime) {
    const float spread = kRestoreSpread * nextRestoreTime;
    // The random start spreads the regrowth of trees cut together. With 10 seconds to wait it lies
    // between -1 and 1, so at 0.1 a call the tree needs roughly 90 to 110 calls.
    if (restoreTime_ == 0) restoreTime_ = Rng().Range(-spread, spread);
    restoreTime_ += kRestoreStep;
    return;
  }
  ChangeModel(TreeModelType::Normal);
  Trans->SetLocalScale(kZero);
  tween::Scale(Trans, 1, kGrowSeconds).SetEase(Ease::OutBack);
}

}  // namespace millrace
