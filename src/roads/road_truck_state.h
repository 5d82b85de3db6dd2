#pragma once

namespace millrace {

// What a truck on the roads is doing. Only the trucks at the river's end use the last two.
enum class RoadTruckState { None, MoveToCapacity, WaitProduct, MoveToExit, InP2, MoveToWait };

}  // namespace millrace
