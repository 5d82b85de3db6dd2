#pragma once

#include <cstdint>

#include "engine/core/names.h"

namespace millrace {

// Sorts nodes for cameras, physics queries and the navigation mesh. A child does not inherit it at
// run time; in a template it does.
BOOST_DEFINE_ENUM_CLASS(Layer, Default, UI, FloorUI, WayfindGround, CarOb, Customer)

using LayerMask = std::uint32_t;

inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask MaskOf(Layer layer) { return LayerMask{1} << static_cast<int>(layer); }

}  // namespace millrace
