#pragma once

#include <cstdint>

#include "engine/core/global.h"
#include "engine/math/random.h"
#include "services/core/ticks.h"

namespace millrace::Veltro {

// A number from 0 to `count` - 1, for a `count` above 0. The services keep a stream of their own,
// seeded by the clock, so that they never change the course of a game.
inline std::int64_t DrawBelow(std::int64_t count) {
  struct Stream {
    Random random{static_cast<std::uint64_t>(UtcNowTicks())};
  };
  return static_cast<std::int64_t>(Global<Stream>().random.NextBits() % count);
}

}  // namespace millrace::Veltro
