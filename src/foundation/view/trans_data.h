#pragma once

#include "engine/scene/node.h"

namespace millrace {

// A snapshot of a world pose, which world parts hand each other as spawn points, targets and
// storage slots.
struct TransData {
  TransData() = default;
  TransData(Vec3 position, Vec3 rotation, Vec3 worldScale)
      : position(position), rotation(rotation), worldScale(worldScale) {}
  explicit TransData(Node* node);

  // Takes the node's pose anew. Without a node it warns and changes nothing.
  void RefreshData();
  void ApplyTo(Node& node) const;
  static Vec3 CalculateLocalScaleFromWorld(const Node& target, Vec3 targetWorldScale);

  Vec3 position = kZero;
  Vec3 rotation = kZero;  // Euler degrees.
  Vec3 worldScale = kOne;
  Handle<Node> rawTransform;
};

}  // namespace millrace
