/*
 * Makes the ready-made tweens for a node's position, scale and rotation. Moves and scalings pick a
 * getter and setter pair and hand it to Value by way of Whole or OneAxis. Rotations and paths call
 * Tween::Make themselves and read the node's pose only when the tween first moves, so a delayed
 * one starts from wherever the node is by then. A null node gives an empty tween, on which further
 * calls do nothing.
 */
#include "engine/tween/tweens.h"

#include "engine/math/polyline.h"
#include "engine/scene/node.h"

namespace millrace::tween {
namespace {

// One property of a node. The lambdas below keep a plain pointer: a tween dies with its target.
template <class T>
struct Property {
  // Both must refer to the same space, because OneAxis writes back what it has just read.
  T (Node::*get)() const;
  void (Node::*set)(T);
};

constexpr Property<Vec3> kPosition{&Node::Position, &Node::SetPosition};
constexpr Property<Vec3> kLocalPosition{&Node::LocalPosition, &Node::SetLocalPosition};
constexpr Property<Vec3> kScale{&Node::LocalScale, &Node::SetLocalScale};
constexpr Property<Quat> kRotation{&Node::Rotation, &Node::SetRotation};
constexpr Property<Quat> kLocalRotation{&Node::LocalRotation, &Node::SetLocalRotation};

Tween Whole(Node* node, Property<Vec3> property, Vec3 to, float duration) {
  // Tween::Make accepts a null target and would play it, so the lambdas would use a null node.
  if (!node) return {};
  const auto get = [=] { return (node->*property.get)(); };
  const auto set = [=](Vec3 value) { (node->*property.set)(value); };
  return Value(node, get, set, to, duration);
}

Tween OneAxis(Node* node, Property<Vec3> property, Axis axis, float to, float duration) {
  if (!node) return {};
  const int index = static_cast<int>(axis);
  const auto get = [=] { return (node->*property.get)()[index]; };
  // Reads the whole vector afresh at each step and replaces one part, so tweens on X and Y can run
  // on the same node together.
  const auto set = [=](float part) {
    Vec3 value = (node->*property.get)();
    value[index] = part;
    (node->*property.set)(value);
  };
  return Value(node, get, set, to, duration);
}

// The caller must have checked that lookAhead is set. It is a share of the line's length: at 0.1,
// progress 0.95 looks from 0.95 to 1, and progress 1 from 0.9 to 1.
void FaceAlong(Node& node, const Polyline& line, float t, const PathOptions& options) {
  // At the very end there is nothing ahead, so it keeps the heading of the last stretch.
  const float ahead = std::min(t + *options.lookAhead, 1.f);
  const Vec3 heading = Normalized(line.At(ahead * line.Length()) -
                                  line.At((t < 1 ? t : 1 - *options.lookAhead) * line.Length()));
  // Two equal points give no direction, so the node keeps its rotation.
  if (heading == kZero) return;
  const Property<Quat> rotation = options.local ? kLocalRotation : kRotation;
  (node.*rotation.set)(LookRotation(options.backward ? -heading : heading));
}

}  // namespace

Tween Float(const Tracked* target, float from, float to, float duration,
            std::function<void(float)> set) {
  // The start is the caller's number; the target only decides how long the tween lives.
  const auto get = [from] { return from; };
  return Value(target, get, std::move(set), to, duration);
}

Tween Move(Node* node, Vec3 to, float duration) { return Whole(node, kPosition, to, duration); }

Tween Move(Node* node, Axis axis, float to, float duration) {
  return OneAxis(node, kPosition, axis, to, duration);
}

Tween LocalMove(Node* node, Vec3 to, float duration) {
  return Whole(node, kLocalPosition, to, duration);
}

Tween LocalMove(Node* node, Axis axis, float to, float duration) {
  return OneAxis(node, kLocalPosition, axis, to, duration);
}

Tween Scale(Node* node, Vec3 to, float duration) { return Whole(node, kScale, to, duration); }

Tween Scale(Node* node, float to, float duration) { return Scale(node, Vec3(to), duration); }

Tween Scale(Node* node, Axis axis, float to, float duration) {
  return OneAxis(node, kScale, axis, to, duration);
}

Tween Rotate(Node* node, Quat to, float duration) {
  if (!node) return {};
  return Tween::Make(node, duration, [=]() -> Tween::Apply {
    const Quat from = node->Rotation();
    // glm::slerp takes the shorter way round, so a full turn needs LocalRotateBy.
    return [=](float t) { node->SetRotation(glm::slerp(from, to, t)); };
  });
}

Tween LocalRotateBy(Node* node, Vec3 degrees, float duration) {
  if (!node) return {};
  return Tween::Make(node, duration, [=]() -> Tween::Apply {
    const Quat from = node->LocalRotation();
    // Scales the angles before building the rotation, so 360 degrees is a real turn: half way it
    // stands at 180. Multiplying on the right turns about the node's own axes as they were at the
    // start.
    return [=](float t) { node->SetLocalRotation(from * Euler(degrees * t)); };
  });
}

Tween Path(Node* node, std::vector<Vec3> points, float duration, PathOptions options) {
  if (!node) return {};
  const Property<Vec3> position = options.local ? kLocalPosition : kPosition;
  return Tween::Make(node, duration, [=, points = std::move(points)]() -> Tween::Apply {
    std::vector<Vec3> knots = points;
    const Vec3 start = (node->*position.get)();
    // The path begins where the node is, without doubling a first point that equals it exactly.
    // Empty points leave the start as the only knot.
    if (knots.empty() || knots.front() != start) knots.insert(knots.begin(), start);
    Polyline line(options.curved ? SampleCatmullRom(knots, options.samplesPerSegment) : knots);
    // Progress counts distance, not knots: on stretches of 1 and 3 units, 0.5 lies 2 units along,
    // 1 unit into the second.
    return [=, line = std::move(line)](float t) {
      (node->*position.set)(line.At(t * line.Length()));
      if (options.lookAhead) FaceAlong(*node, line, t, options);
    };
  });
}

}  // namespace millrace::tween
