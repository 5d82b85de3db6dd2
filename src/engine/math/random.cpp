/*
 * Derives every draw from NextBits, which advances the one state word, so adding, dropping or
 * reordering draws changes all later results.
 */
#include "engine/math/random.h"

#include "engine/core/global.h"

namespace millrace {

// SplitMix64.
std::uint64_t Random::NextBits() {
  std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

int Random::Range(int min, int max) {
  if (min == max) return min;
  // Widened first, since the span of two ints can overflow int. Range(5, 2) has count 3 and gives
  // 5, 4 or 3.
  const std::uint64_t count = std::abs(std::int64_t{max} - min);
  const auto offset = static_cast<std::int64_t>(NextBits() % count);
  return static_cast<int>(min < max ? min + offset : min - offset);
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

float Random::Value() {
  constexpr float kLargest = (1 << 24) - 1;
  // A float holds 24 bits exactly.
  return static_cast<float>(NextBits() >> 40) / kLargest;
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  // The cube root spreads points evenly by volume instead of crowding the centre.
  return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
  const float y = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Random& Rng() { return Global<Random>(); }

}  // namespace millrace
