/*
 * Gives each truck that can still take a wall the one with the lowest score, in rounds held apart
 * by a timer. The score is made of the trucks already bound for a wall and then the wall's index,
 * so trucks spread out and ties go to the lower index.
 */
#include "recycle/trucks/factory_recycle_truck_wall_assign_module.h"

#include "engine/core/frame_time.h"
#include "recycle/trucks/factory_recycle_truck_view.h"

namespace millrace {
namespace {

using Trucks = FactoryRecycleTruckWallAssignModule::Trucks;

constexpr float kInterval = 0.5f;
constexpr float kUrgentInterval = 0.1f;  // While a truck has no wall.
constexpr int kScorePerTruck = 100000;
constexpr int kScorePerWallIndex = 100;

// The lower, the better for that truck.
int Score(const FactoryRecycleWallView& wall, const FactoryRecycleTruckView* truck, Trucks trucks) {
  const auto others = std::ranges::count_if(trucks, [&](const FactoryRecycleTruckView* other) {
    return other != truck && other->CountsTowardWallIncoming() &&
           other->AssignedWallView() == &wall;
  });
  // 1 while a truck is inside the wall, otherwise 0.
  const int inside = wall.QueueOccupiedTruckCount() - wall.QueueTruckCount();
  // With one truck bound for wall 0 and none for wall 1, the scores are 100000 and 100, so wall 1
  // wins.
  return kScorePerTruck * (static_cast<int>(others) + inside) +
         kScorePerWallIndex * wall.WallIndex();
}

}  // namespace

void FactoryRecycleTruckWallAssignModule::Update(Trucks trucks, Walls walls) {
  const bool isUrgent = std::ranges::any_of(trucks, &FactoryRecycleTruckView::CanRegisterToWall);
  sinceAssignment_ += FrameTime::Delta();
  // Taking the minimum below needs at least one wall. The timer runs on while there are none, so
  // the first wall to open is used without a further wait.
  if (walls.empty() || sinceAssignment_ < (isUrgent ? kUrgentInterval : kInterval)) return;
  sinceAssignment_ = 0;

  for (FactoryRecycleTruckView* truck : trucks) {
    if (!truck->CanRegisterToWall() && !truck->CanReassignWallTarget()) continue;
    // Scored afresh for each truck, so that walls given out earlier in this round count.
    const auto score = [&](const auto* wall) { return Score(*wall, truck, trucks); };
    truck->RegisterToWall(std::ranges::min(walls, {}, score));
  }
}

}  // namespace millrace
