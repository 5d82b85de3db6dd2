#pragma once

// Space is left-handed: x right, y up, z forward, and a positive yaw turns +z to +x. Angles are in
// degrees; Euler angles apply z, then x, then y.

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <numbers>

namespace millrace {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// An axis-aligned rectangle; y grows upward.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  // Shares more than an edge.
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  bool operator==(const Rect&) const = default;
};

// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};

  // The smallest box round the items' positions; a point at the origin when there are none.
  template <class Items, class Position = std::identity>
  static Bounds Around(const Items& items, Position position = {}) {
    if (items.empty()) return {};
    const Vec3 first = std::invoke(position, items.front());
    Bounds bounds{first, first};
    for (const auto& item : items) bounds.Include(std::invoke(position, item));
    return bounds;
  }

  Vec3 Size() const { return max - min; }
  Vec3 Center() const { return (min + max) / 2.f; }
  void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
  // The smallest axis-aligned box round this one after `matrix` has moved it.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = kForward;  // Unit length.

  Vec3 At(float distance) const { return origin + direction * distance; }
};

// NaN gives 0.
inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0; }
// Unlike std::clamp, defined for min > max: the lower bound is tested first.
template <class T>
T Clamp(T value, T min, T max) {
  return value < min ? min : value > max ? max : value;
}
// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}
// Wraps into [0, length).
float Repeat(float value, float length);
// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float from, float to, float maxStep);
bool Approximately(float a, float b);

// Conversions that saturate where a cast would be undefined; NaN gives 0.
int TruncToInt(double value);
inline int FloorToInt(double value) { return TruncToInt(std::floor(value)); }
inline int CeilToInt(double value) { return TruncToInt(std::ceil(value)); }
// Halves go to the even neighbour.
inline double RoundToEven(double value) { return std::nearbyint(value); }
inline int RoundToInt(double value) { return TruncToInt(RoundToEven(value)); }

inline float Length(Vec3 v) { return glm::length(v); }
inline float SqrLength(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec3 a, Vec3 b) { return Length(a - b); }
inline float SqrDistance(Vec3 a, Vec3 b) { return SqrLength(a - b); }
inline Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }
inline Vec3 Flat(Vec3 v) { return WithY(v, 0); }
// Zero for a vector too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
// 0..180; 0 when either has no direction.
float Angle(Vec3 a, Vec3 b);
// The yaw in [0, 360) that turns +x toward the point, as seen from the origin.
float YawFromX(Vec3 point);
// Turns the direction and blends the length; `t` is clamped.
Vec3 Slerp(Vec3 from, Vec3 to, float t);

Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns +z to `forward`; no rotation when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
// The shorter way round; `t` is clamped.
Quat Slerp(Quat from, Quat to, float t);
float Angle(Quat a, Quat b);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }

}  // namespace millrace
