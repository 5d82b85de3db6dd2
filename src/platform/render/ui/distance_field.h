#pragma once

#include <span>
#include <vector>

namespace millrace {

// For each pixel of a picture whose values say how much of it a shape covers (0..1), the distance in
// pixels to the shape; 0 inside it. Partly covered pixels place the edge between pixel centres.
std::vector<float> DistanceToShape(std::span<const float> coverage, int width);

}  // namespace millrace
