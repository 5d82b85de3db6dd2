/*
 * Shifts the floor's visible steps one ahead and stretches the last one over every level above 15.
 */
#include "economy/factory/build_info_5.h"

namespace millrace {

namespace {

constexpr int kLastStepLength = FloorInfo::MAX_FLOOR_LEVEL - BuildInfo_5::LAST_STEP_Level;

}  // namespace

int BuildInfo_5::GetShowStep() const {
  const int stepsBeforeLast = std::min(Level(), LAST_STEP_Level) / STEP_MUL + 1;
  return stepsBeforeLast + (IsMax() ? 1 : 0);
}

float BuildInfo_5::GetStepProgress() const {
  if (Level() <= LAST_STEP_Level) return BuildInfo::GetStepProgress();
  // Level 20 of 25 gives (20 - 15) / 10 = 0.5, and the maximum gives 1.
  return static_cast<float>(Level() - LAST_STEP_Level) / kLastStepLength;
}

}  // namespace millrace
