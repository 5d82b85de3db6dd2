#include "platform/render/ui/distance_field.h"

#include <algorithm>
#include <cmath>

namespace millrace {
namespace {

constexpr float kFar = 1e12f;

// The exact distance transform of Felzenszwalb and Huttenlocher along one row or column: each
// squared distance is the foot of a parabola, and the result is their lower envelope.
class LineTransform {
 public:
  explicit LineTransform(int length) : values_(length), feet_(length), starts_(length + 1) {}

  void operator()(float* line, int stride) {
    const int length = static_cast<int>(values_.size());
    for (int i = 0; i < length; ++i) values_[i] = line[i * stride];
    int last = 0;
    feet_[0] = 0;
    starts_[0] = -INFINITY;
    for (int i = 1; i < length; ++i) {
      while (Crossing(feet_[last], i) <= starts_[last]) --last;
      starts_[last + 1] = Crossing(feet_[last], i);
      feet_[++last] = i;
    }
    starts_[last + 1] = INFINITY;
    for (int i = 0, k = 0; i < length; ++i) {
      while (starts_[k + 1] < i) ++k;
      line[i * stride] = values_[feet_[k]] + (i - feet_[k]) * (i - feet_[k]);
    }
  }

 private:
  float Crossing(int a, int b) const {
    return (values_[b] - values_[a] + b * b - a * a) / (2 * (b - a));
  }

  std::vector<float> values_;
  std::vector<int> feet_;
  std::vector<float> starts_;
};

}  // namespace

std::vector<float> DistanceToShape(std::span<const float> coverage, int width) {
  std::vector<float> field(coverage.size());
  std::ranges::transform(coverage, field.begin(), [](float covered) {
    const float gap = std::max(0.f, 0.5f - covered);
    return covered > 0 ? gap * gap : kFar;
  });
  const int height = static_cast<int>(field.size()) / width;
  LineTransform column(height);
  for (int x = 0; x < width; ++x) column(&field[x], width);
  LineTransform row(width);
  for (int y = 0; y < height; ++y) row(&field[y * width], 1);
  for (float& squared : field) squared = std::sqrt(squared);
  return field;
}

}  // namespace millrace
