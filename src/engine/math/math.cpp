/*
 * Implements the vector, angle and rotation helpers that are too long for the header. Directions
 * pass through Normalized, which yields kZero for a vector too short to divide by. Callers compare
 * with kZero and fall back to no rotation, a zero angle or a plain blend, so degenerate input does
 * not spread NaN from a division by zero.
 */
#include "engine/math/math.h"

#include <limits>

namespace millrace {
namespace {

constexpr float kShortestDirection = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
  // A cross product with a nearly parallel axis vanishes, so steep directions use kRight instead
  // of kUp.
  return Normalized(glm::cross(direction, std::abs(direction.y) < 0.9f ? kUp : kRight));
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center = TransformPoint(matrix, Center());
  const Vec3 half = Size() / 2.f;
  // Absolute columns sum the furthest reach of the corners without visiting all eight. Half sizes
  // (2, 1, 1) turned 90 degrees about y reach (1, 1, 2).
  const Vec3 reach = glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y +
                     glm::abs(Vec3(matrix[2])) * half.z;
  return {center - reach, center + reach};
}

float Repeat(float value, float length) {
  const float wrapped = value - std::floor(value / length) * length;
  // For a tiny negative value the sum can round up to `length` itself; that and NaN give 0.
  return wrapped > 0 && wrapped < length ? wrapped : 0;
}

// Positive yaw turns +x toward -z, hence the minus: (0, 0, -1) gives 90.
float YawFromX(Vec3 point) { return Repeat(-std::atan2(point.z, point.x) * kRadToDeg, 360); }

float DeltaAngle(float from, float to) {
  const float turn = Repeat(to - from, 360);
  // From 10 to 350 wraps to 340 and becomes -20.
  return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

bool Approximately(float a, float b) {
  // The tolerance is relative, so 0 and 1e-9 are not approximately equal.
  return std::abs(a - b) <= 1e-6f * std::max(std::abs(a), std::abs(b));
}

int TruncToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN fails both comparisons in Clamp and would reach the cast.
  if (std::isnan(value)) return 0;
  return static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

Vec3 Normalized(Vec3 v) {
  const float length = Length(v);
  return length > kShortestDirection ? v / length : kZero;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
  const float distance = Distance(from, to);
  return distance == 0 || distance <= maxStep ? to : from + (to - from) / distance * maxStep;
}

float Angle(Vec3 a, Vec3 b) {
  a = Normalized(a);
  b = Normalized(b);
  if (a == kZero || b == kZero) return 0;
  // Unlike acos of the dot product, this stays precise for nearly parallel vectors.
  return std::atan2(Length(glm::cross(a, b)), glm::dot(a, b)) * kRadToDeg;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
  const Quat turn = Slerp(kNoRotation, FromToRotation(from, to), t);
  return turn * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quat Euler(Vec3 degrees) {
  const Vec3 radians = degrees * kDegToRad;
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
         glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The flat length of the forward axis, which is the cosine of the pitch.
  const float level = std::hypot(axes[2].x, axes[2].z);
  Vec3 radians{std::atan2(-axes[2].y, level), 0, 0};
  if (level > 1e-4f) {
    radians.y = std::atan2(axes[2].x, axes[2].z);
    radians.z = std::atan2(axes[0].y, axes[1].y);
  } else {
    // Looking straight up or down, yaw and roll are the same turn.
    radians.y = std::atan2(-axes[0].z, axes[0].x);
  }
  const Vec3 degrees = radians * kRadToDeg;
  return {Repeat(degrees.x, 360), Repeat(degrees.y, 360), Repeat(degrees.z, 360)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vec3 right = Normalized(glm::cross(up, forward));
  if (right == kZero) return FromToRotation(kForward, forward);
  return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
  const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
  const float angle = Angle(from, to);
  if (axis != kZero) return AngleAxis(angle, axis);
  // Without an axis the vectors are parallel, opposite or have no direction. Only opposite ones
  // need a turn, and any perpendicular axis serves.
  return angle < 90 ? kNoRotation : AngleAxis(180, AnyPerpendicular(Normalized(from)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

float Angle(Quat a, Quat b) {
  const Quat turn = glm::conjugate(a) * b;
  // q and -q are the same rotation; the absolute w picks the shorter turn, 0..180.
  return 2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)) * kRadToDeg;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
  const float angle = Angle(from, to);
  // With an angle of 90 and a step of 30, t is 1/3.
  return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
          Vec4(position, 1)};
}

}  // namespace millrace
