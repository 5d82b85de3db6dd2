#include "platform/render/ui/distance_field.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace millrace {
namespace {

// Lowers each squared distance to what it is by way of a neighbour, up to `reach` steps of `stride`
// to either side. One pass down the columns and one along the rows find the exact distance.
void Spread(std::span<const float> from, std::span<float> to, std::size_t stride, int reach) {
  for (int steps = 1; steps <= reach; ++steps) {
    const auto cost = static_cast<float>(steps * steps);
    const std::size_t shift = steps * stride;
    for (std::size_t i = shift; i < to.size(); ++i) to[i] = std::min(to[i], from[i - shift] + cost);
    for (std::size_t i = shift; i < to.size(); ++i)
      to[i - shift] = std::min(to[i - shift], from[i] + cost);
  }
}

}  // namespace

std::vector<float> DistanceToShape(std::vector<float> coverage, int width, int reach) {
  std::vector<float> field = std::move(coverage);
  for (float& value : field) {
    const float gap = value > 0 ? std::max(0.f, 0.5f - value) : static_cast<float>(reach);
    value = gap * gap;
  }
  std::vector<float> vertical = field;
  Spread(field, vertical, width, reach);
  field = vertical;
  for (std::size_t row = 0; row < field.size(); row += width) {
    Spread(std::span(vertical).subspan(row, width), std::span(field).subspan(row, width), 1, reach);
  }
  for (float& squared : field) squared = std::sqrt(squared);
  return field;
}

}  // namespace millrace
