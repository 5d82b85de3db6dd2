#pragma once

#include <map>
#include <memory>
#include <optional>

#include "world/trees/tree_view.h"

namespace millrace {

class FactoryInfo;

// The rings of trees round a factory. With n harvest trucks ring n is being cut and grows back, the
// rings inside it are gone, and those outside wait their turn.
class FactoryTreeProxy : public ViewBase {
 public:
  // The rings are the children named "<anything>_<step>"; one whose step is no number is logged and
  // left out. Even factories have snowy trees.
  FactoryTreeProxy(Node* treeGroupBase, int factoryID);

  void SetData(FactoryInfo* factoryInfo);
  // The trees stay as they are.
  void ClearData() override;
  void Update();
  // Follows the number of trucks, and stands the whole cutting ring up.
  void Refresh();

  // The shown trees of a ring between two bearings, standing or cut, in ascending order. The window
  // passes through 0 when minAngle > maxAngle. From now on this is the ring that grows back.
  void GetTreeViewListNonAlloc(int step, float minAngle, float maxAngle,
                               std::vector<TreeView*>& result);
  // The same into a new list; nothing for a ring that does not exist.
  std::optional<std::vector<TreeView*>> GetTreeViewList(int step, float minAngle, float maxAngle);
  // Of the ring that is growing back, in seconds of boosted time.
  float GetRestoreTime() const;

 private:
  struct Ring {
    Handle<Node> group;
    Handle<Node> hideGroup;  // The trees in the way of the road.
    std::vector<std::unique_ptr<TreeView>> trees;
  };

  static void Plant(Ring& ring, Node& group, bool isSnow);

  FactoryInfo* factoryInfo_ = nullptr;
  std::map<int, Ring> rings_;
  std::optional<int> curActiveStepIndex_;
  float autoRestoreTime_ = 0;
};

}  // namespace millrace
