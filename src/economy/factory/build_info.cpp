#include "economy/factory/build_info.h"

#include "economy/factory/factory_info.h"

namespace millrace {

namespace {

constexpr double kProductGainMul = 1.5;

// Floors 6 and 8 make many cheap products, floor 10 few dear ones.
double ProductSize(int localFloorID) {
  if (localFloorID == 6 || localFloorID == 8) return 0.5;
  return localFloorID == 10 ? 2 : 1;
}

}  // namespace

double BuildInfo::GetGain(int level) const {
  return FloorInfo::GetGain(level) * (advancedExGainMul_ * totalExGainMul_);
}

double BuildInfo::GetSingleGain() const {
  return Gain() * ProductSize(GetFloorID()) * kProductGainMul;
}

void BuildInfo::AddCoin() { FactoryInfo().AddCoin(GetSingleGain()); }

}  // namespace millrace
