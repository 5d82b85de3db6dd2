#pragma once

namespace millrace {

// The park's upgrade tracks. The first two are bought on price buttons in the world, the others in
// the park's window.
enum class FactoryRecycleUpgradeType { Capacity, TruckSlot, ConveyorSpeed, WoodProfit };

}  // namespace millrace
