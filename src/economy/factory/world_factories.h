#pragma once

#include <ranges>

#include "foundation/tables/ref_rows.h"

namespace millrace {

// The ids of a world's factories, first to last; none for a world that is missing.
inline auto FactoryIDsOf(const RefWorld* world) {
  if (!world || world->EndFactory < world->StartFactory) return std::views::iota(0, 0);
  return std::views::iota(world->StartFactory, world->EndFactory + 1);
}

}  // namespace millrace
