#pragma once

#include <span>

namespace millrace {

class FactoryRecycleTruckView;
class FactoryRecycleWallView;

// Spreads the trucks that are still on their way over the open walls, again and again. The truck
// manager does without it, since there a truck keeps the wall that it was given at the start.
class FactoryRecycleTruckWallAssignModule {
 public:
  using Trucks = std::span<FactoryRecycleTruckView* const>;
  using Walls = std::span<FactoryRecycleWallView* const>;

  void Update(Trucks trucks, Walls walls);

 private:
  float sinceAssignment_ = 0;
};

}  // namespace millrace
