#pragma once

namespace millrace {

// What a truck on a road is doing. Only the trucks at the river's end use the last two.
enum class RoadTruckState { None, MoveToCapacity, WaitProduct, MoveToExit, InP2, MoveToWait };

// The fleet that a road truck belongs to: that of floor 4, or that of floor 10.
enum class RoadTruckType { Build2, Build5 };

}  // namespace millrace
