#pragma once

#include <vector>

namespace millrace {

// For each pixel of a picture whose values say how much of it a shape covers (0..1), the distance
// in pixels to the shape; 0 inside it. Partly covered pixels place the edge between pixel centres.
// Distances beyond `reach` come out as `reach`.
std::vector<float> DistanceToShape(std::vector<float> coverage, int width, int reach);

}  // namespace millrace
