/*
 * Works out the cost and gain curves across floors. AtGlobalLevel splits a global level into a
 * floor and a level on it, asks the per-floor formula, and blends the two neighbours of a
 * fractional level. AlongCurve takes the values at both ends of a range of floors and interpolates
 * between them by ratio. Cost and gain share both helpers and differ in the function they pass in.
 */
#include "economy/business_mgr.h"

#include <cmath>

#include "economy/factory/floor_info.h"

namespace millrace {

namespace {

constexpr int kLevels = FloorInfo::MAX_FLOOR_LEVEL;

using BaseValue = double (*)(int floorID, int level);

double AtGlobalLevel(BaseValue value, float level) {
  const auto atWhole = [value](float whole) {
    // Counting from 0 makes the division come out right: level 25 gives 24, so floor 1 level 25,
    // and level 26 gives 25, so floor 2 level 1.
    const int before = TruncToInt(whole) - 1;
    return value(before / kLevels + 1, before % kLevels + 1);
  };
  const float below = std::floor(level);
  if (Approximately(level, below)) return atWhole(level);
  return BusinessMgr::DoubleLerp(atWhole(below), atWhole(std::ceil(level)), level - below);
}

double AlongCurve(BaseValue value, float minFloor, float maxFloor, float t, double k) {
  const double begin = AtGlobalLevel(value, (minFloor - 1) * kLevels + 1);
  const double end = AtGlobalLevel(value, maxFloor * kLevels - 1);
  // If the end is 100 times the beginning, t = 0.5 gives 10 times with k = 1, but about 3.2 times
  // with k = 2, where the exponent is 0.25. The beginning must not be 0.
  return begin * std::pow(end / begin, std::pow(double{t}, k));
}

}  // namespace

double BusinessMgr::GetBaseCost_Local(int floorID, int level) {
  return FloorInfo::BaseUpgradeCost(floorID) * level * FloorInfo::LocalFloorID(floorID);
}

double BusinessMgr::GetTotalBaseCost(float level) {
  return AtGlobalLevel(GetBaseCost_Local, level);
}

double BusinessMgr::GetFloorBaseCost_Local(float minFloor, float maxFloor, float t, double k) {
  return AlongCurve(GetBaseCost_Local, minFloor, maxFloor, t, k);
}

double BusinessMgr::GetBaseGain_Local(int floorID, int level) {
  return FloorInfo::BaseGain(floorID, level);
}

double BusinessMgr::GetTotalBaseGain(float level) {
  return AtGlobalLevel(GetBaseGain_Local, level);
}

float BusinessMgr::GetFloorBaseGain_Local(float minFloor, float maxFloor, float t, double k,
                                          bool useSpeedMul) {
  const auto gain = static_cast<float>(AlongCurve(GetBaseGain_Local, minFloor, maxFloor, t, k));
  return useSpeedMul ? gain * GetGainCountPerSecond(t) : gain;
}

float BusinessMgr::GetGainCountPerSecond(float progress) {
  // Progress 0 gives level 1, 0.5 gives 13 and 1 gives 25; values outside that range are clamped.
  const int level = RoundToInt(1 + (kLevels - 1) * Clamp01(progress));
  const RefProduct* product = RefProduct::GetRef(level);
  return (product ? product->Speed : FloorInfo::BASE_SPEED) / FloorInfo::DISTANCE;
}

float BusinessMgr::GetGainCountPerSecond(float curLevel, float maxLevel) {
  return GetGainCountPerSecond((curLevel - 1) / (maxLevel - 1));
}

}  // namespace millrace
