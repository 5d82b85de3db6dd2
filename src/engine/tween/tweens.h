#pragma once

// The ready-made tweens. Each starts from the value that its node has when the tween first moves;
// a null node gives an empty tween.

#include <optional>
#include <vector>

#include "engine/math/axis.h"
#include "engine/math/math.h"
#include "engine/tween/tween.h"

namespace millrace {

class Node;

namespace tween {

// Any value that can be added and scaled, read and written through the two functions.
template <class T, class Get, class Set>
Tween Value(const Tracked* target, Get get, Set set, T to, float duration) {
  return Tween::Make(target, duration, [=]() -> Tween::Apply {
    return [=, from = T(get())](float t) { set(t == 1 ? to : from + (to - from) * t); };
  });
}

// Calls `set` with a number that runs from `from` to `to`.
Tween Float(const Tracked* target, float from, float to, float duration,
            std::function<void(float)> set);

Tween Move(Node* node, Vec3 to, float duration);
Tween Move(Node* node, Axis axis, float to, float duration);
Tween LocalMove(Node* node, Vec3 to, float duration);
Tween LocalMove(Node* node, Axis axis, float to, float duration);
Tween Scale(Node* node, Vec3 to, float duration);
Tween Scale(Node* node, float to, float duration);
Tween Scale(Node* node, Axis axis, float to, float duration);
// The shorter way round.
Tween Rotate(Node* node, Quat to, float duration);
// Adds Euler angles, which may be many whole turns.
Tween LocalRotateBy(Node* node, Vec3 degrees, float duration);

struct PathOptions {
  // A Catmull-Rom curve through the points in place of straight lines.
  bool curved = false;
  int samplesPerSegment = 10;
  bool local = false;
  // Faces the point that lies this share of the whole path ahead.
  std::optional<float> lookAhead = {};
  // Leads with its -z.
  bool backward = false;
};

// From where the node is through all the points, at a constant speed under Ease::Linear.
Tween Path(Node* node, std::vector<Vec3> points, float duration, PathOptions options = {});

}  // namespace tween
}  // namespace millrace
