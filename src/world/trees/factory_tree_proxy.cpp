/*
 * Keeps the factory's trees in numbered rings and shows them according to how far the cutting has
 * come. The constructor plants the rings from the scene, and Refresh then picks which are visible
 * and in what detail. Asking for the trees of a ring also makes it the active one, whose trees
 * Update restores at intervals until ClearData forgets it.
 */
#include "world/trees/factory_tree_proxy.h"

#include "economy/factory/factory_info.h"
#include "economy/factory/factory_mgr.h"
#include "economy/factory/floor_format_proxy.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/nq_tools.h"
#include "world/scene_lookup.h"
#include "world/trees/tree_hit_effect_pool.h"

namespace millrace {
namespace {

constexpr float kRestoreTimeByStep[] = {20, 36, 24, 22, 20, 18};
constexpr float kOtherRestoreTime = 1;
constexpr int kFloorThatBringsTheRoad = 4;

bool IsInWindow(float angle, float min, float max) {
  // A window whose min is above its max wraps round: from 350 to 10 takes in 355 and 5 but not
  // 180.
  return min <= max ? angle >= min && angle <= max : angle >= min || angle <= max;
}

}  // namespace

FactoryTreeProxy::FactoryTreeProxy(Node* treeGroupBase, int factoryID) : ViewBase(treeGroupBase) {
  for (Node* group : treeGroupBase->Children()) {
    // Only names with exactly one underscore are rings: "Ring_3" is taken, "Ring_3_b" is passed
    // over. Groups with the same number share a ring.
    if (std::ranges::count(group->Name(), '_') != 1) continue;
    if (const std::optional<int> step = NumberInName(*group)) {
      Plant(rings_[*step], *group, FloorFormatProxy::GetWorldType(factoryID) == WorldType::World2);
    } else {
      Log::Error("The tree ring '{}' has no number", group->Path());
    }
  }
}

void FactoryTreeProxy::Plant(Ring& ring, Node& group, bool isSnow) {
  const auto plant = [&](Node* spot) {
    ring.trees.push_back(std::make_unique<TreeView>(spot, isSnow));
  };
  if (!ring.group) ring.group = &group;
  for (Node* child : group.Children()) {
    // The first such child is a container, so its children are planted as trees in its place, and
    // Refresh can hide them together.
    if (!ring.hideGroup && child->Name().find("HideTree") != std::string::npos) {
      ring.hideGroup = child;
      std::ranges::for_each(child->Children(), plant);
    } else {
      plant(child);
    }
  }
  // Sorting by angle makes the lists handed out run in that order too; trees at equal angles keep
  // their scene order.
  std::ranges::stable_sort(ring.trees, {}, &TreeView::angle);
}

void FactoryTreeProxy::SetData(FactoryInfo* factoryInfo) {
  factoryInfo_ = factoryInfo;
  Refresh();
}

void FactoryTreeProxy::ClearData() {
  factoryInfo_ = nullptr;
  curActiveStepIndex_.reset();
  autoRestoreTime_ = 0;
  TreeHitEffectPool::Clear();
}

void FactoryTreeProxy::Refresh() {
  if (!factoryInfo_) return;
  const int cutting = factoryInfo_->factoryHouseInfo.GetTruckCount();
  const FloorInfo* roadFloor = factoryInfo_->GetFloorInfoFromLocalID(kFloorThatBringsTheRoad);
  const bool hasRoad = roadFloor && roadFloor->State() == FloorState::Unlock;

  // With a count of 2, rings 0 and 1 are hidden, ring 2 gets full models and the rings beyond it
  // get sprites.
  for (const auto& [step, ring] : rings_) {
    NQTools::SetExpandActive(ring.group, step >= cutting);
    NQTools::SetExpandActive(ring.hideGroup, !hasRoad);
    if (step < cutting) continue;
    for (const auto& tree : ring.trees) {
      tree->ChangeModel(step == cutting ? TreeModelType::Normal : TreeModelType::Sprite);
    }
  }
}

void FactoryTreeProxy::Update() {
  TreeHitEffectPool::Update(FrameTime::Delta());
  if (!curActiveStepIndex_) return;

  autoRestoreTime_ += FrameTime::Delta() * FactoryMgr::Instance().GetBoostSpeedMul();
  if (autoRestoreTime_ < TreeView::kRestoreStep) return;
  // Subtracting instead of zeroing carries the surplus time over. One call restores at most one
  // step, even after a long frame.
  autoRestoreTime_ -= TreeView::kRestoreStep;
  const float restoreTime = GetRestoreTime();
  for (const auto& tree : rings_.at(*curActiveStepIndex_).trees) tree->AutoRestore(restoreTime);
}

void FactoryTreeProxy::GetTreeViewListNonAlloc(int step, float minAngle, float maxAngle,
                                               std::vector<TreeView*>& result) {
  result.clear();
  const auto ring = rings_.find(step);
  if (ring == rings_.end()) return;
  // Set only after the ring was found, so Update can look it up without a test. An unknown step
  // leaves the earlier ring active.
  curActiveStepIndex_ = step;
  for (const auto& tree : ring->second.trees) {
    if (IsInWindow(tree->angle, minAngle, maxAngle) && tree->ItemGO->ActiveInHierarchy()) {
      result.push_back(tree.get());
    }
  }
}

std::optional<std::vector<TreeView*>> FactoryTreeProxy::GetTreeViewList(int step, float minAngle,
                                                                        float maxAngle) {
  // Tells a missing ring, which gives nothing, from a ring with no visible tree in the window,
  // which gives an empty list.
  if (!rings_.contains(step)) return std::nullopt;
  std::vector<TreeView*> trees;
  GetTreeViewListNonAlloc(step, minAngle, maxAngle, trees);
  return trees;
}

float FactoryTreeProxy::GetRestoreTime() const {
  const int step = curActiveStepIndex_.value_or(-1);
  const bool listed = step >= 0 && step < std::ssize(kRestoreTimeByStep);
  // Step 1 gives 36; step 6 is past the end of the table and gives 1.
  return listed ? kRestoreTimeByStep[step] : kOtherRestoreTime;
}

}  // namespace millrace
