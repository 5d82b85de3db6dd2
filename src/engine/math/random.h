#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace millrace {

// A seeded stream of random numbers that is the same on every platform. The rules of the game draw
// from Rng(); what only decorates keeps a stream of its own, so that it never changes a game.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : state_(seed) {}

  // From min up to but not including max; min when they are equal. With min > max the same range
  // is counted downward.
  int Range(int min, int max);
  // Both ends included.
  float Range(float min, float max);
  // 0..1, both ends included.
  float Value();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();
  std::uint64_t NextBits();

 private:
  std::uint64_t state_;
};

// The game's stream. Assign to it to seed it.
Random& Rng();

}  // namespace millrace
