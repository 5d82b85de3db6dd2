/*
 * Copies a node's world pose into plain fields and writes it to another node, whose parent decides
 * which local scale yields the same world scale.
 */
#include "foundation/view/trans_data.h"

#include "engine/core/log.h"

namespace millrace {

TransData::TransData(Node* node) : rawTransform(node) { RefreshData(); }

void TransData::RefreshData() {
  if (!rawTransform) {
    Log::Warning("未使用Transform进行初始化的TransData 不允许刷新数据");
    return;
  }
  position = rawTransform->Position();
  rotation = rawTransform->EulerAngles();
  worldScale = rawTransform->WorldScale();
}

void TransData::ApplyTo(Node& node) const {
  node.SetPose(position, Euler(rotation));
  node.SetLocalScale(CalculateLocalScaleFromWorld(node, worldScale));
}

// Divides axis by axis: world scale 2 under a parent of scale 4 gives 0.5.
Vec3 TransData::CalculateLocalScaleFromWorld(const Node& target, Vec3 targetWorldScale) {
  const Handle<Node> parent = target.Parent();
  return parent ? targetWorldScale / parent->WorldScale() : targetWorldScale;
}

}  // namespace millrace
