#pragma once

#include "foundation/singletons/singleton.h"

namespace millrace {

// Balancing curves over a global level that runs through all floors, 25 levels to a floor: 1 is
// the first level of floor 1 and 26 that of floor 2. It has no state, so Instance() may be left
// out.
class BusinessMgr : public Singleton<BusinessMgr> {
 public:
  static double GetBaseCost_Local(int floorID, int level);
  // Linear between whole levels.
  static double GetTotalBaseCost(float level);
  // Rises exponentially from the first level of `minFloor` at t = 0 to the last but one of
  // `maxFloor` at t = 1. A `k` above 1 keeps it low for longer.
  static double GetFloorBaseCost_Local(float minFloor, float maxFloor, float t, double k);
  static double GetFloorBaseCost(float minFloor, float maxFloor, float t, double k) {
    return GetFloorBaseCost_Local(minFloor, maxFloor, t, k);
  }

  // The same for the gain.
  static double GetBaseGain_Local(int floorID, int level);
  static double GetBaseGain(int floorID, int level) { return GetBaseGain_Local(floorID, level); }
  static double GetTotalBaseGain(float level);
  static float GetFloorBaseGain_Local(float minFloor, float maxFloor, float t, double k,
                                      bool useSpeedMul);
  static float GetFloorBaseGain(float minFloor, float maxFloor, float t, double k,
                                bool useSpeedMul) {
    return GetFloorBaseGain_Local(minFloor, maxFloor, t, k, useSpeedMul);
  }

  // Products a second of a floor that is `progress` of the way from its first level to its last.
  static float GetGainCountPerSecond(float progress);
  static float GetGainCountPerSecond(float curLevel, float maxLevel);

  static double DoubleLerp(double from, double to, double t) { return from + (to - from) * t; }
};

}  // namespace millrace
