/*
 * Prices, sells and reads out the levels of one house line. Each change of level goes through
 * SetLevel, which also renews the cached price. CanUpgrade and TryUpgrade then work from that
 * cache, so the price checked is the price charged.
 */
#include "economy/factory/house_data_base.h"

#include "economy/business_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "foundation/messages/send.h"
#include "foundation/shell.h"

namespace millrace {

namespace {

constexpr float kSpeedPerLevel = 0.1f;

// The stretch of its factory's floors over which a line's price climbs, and the curve's bend.
struct CostCurve {
  float firstFloor;
  float lastFloor;
  double k;
};

CostCurve CostCurveOf(HouseDataType type) {
  switch (type) {
    case HouseDataType::WorkerCount:
      return {1.25f, 10.5f, 1.5};
    case HouseDataType::WorkerSpeed:
      return {1.25f, 10.5f, 1.2};
    case HouseDataType::WorkerCapacity:
      return {1.25f, 10.5f, 1.8f};
    default:
      Log::Error("error HouseDataType:{}", EnumName(type));
      return {1, 10, 1.5};
  }
}

}  // namespace

HouseDataBase::HouseDataBase(int factoryID, const RefHouseData& row)
    : refHouseData(row), factoryID_(factoryID) {
  level_.LoadUpTo(row.MaxLevel);
  // Sets the level to itself to fill the cached price, which is 0 until then and would let a first
  // upgrade pass for nothing.
  SetLevel(Level());
}

std::string HouseDataBase::GetSaveKey() const {
  return fmt::format("HouseData_{}_{}", refHouseData.Index, factoryID_);
}

void HouseDataBase::SetLevel(int level) {
  level_.Set(level);
  RefreshCostCache();
}

float HouseDataBase::GetValue(int level) const {
  const auto lv = static_cast<float>(level == -1 ? Level() : level);
  switch (Type()) {
    case HouseDataType::WorkerCount:
    case HouseDataType::WorkerCapacity:
      return lv;
    case HouseDataType::WorkerSpeed:
      return 1 + kSpeedPerLevel * lv;
    default:
      return 0;
  }
}

double HouseDataBase::GetCost() const {
  const bool isFirstWorker = Type() == HouseDataType::WorkerCount && Level() == 0;
  if (isFirstWorker && factoryID_ == FactoryMgr::kFirstFactoryID) return 0;

  // The curve is placed on the factory's own ten floors: factory 2 has 10 floors before it, so a
  // line from 1.25 to 10.5 runs from 11.25 to 20.5. The casts keep level / MaxLevel a fraction;
  // level 5 of 20 gives t = 0.25.
  const CostCurve curve = CostCurveOf(Type());
  const auto floorsBefore = static_cast<float>((factoryID_ - 1) * FloorInfo::MAX_FLOOR_COUNT);
  const float t = static_cast<float>(Level()) / static_cast<float>(refHouseData.MaxLevel);
  return BusinessMgr::GetFloorBaseCost_Local(floorsBefore + curve.firstFloor,
                                             floorsBefore + curve.lastFloor, t, curve.k) *
         refHouseData.CostMul;
}

bool HouseDataBase::CanUpgrade() const {
  return !IsMax() && cost_ <= CurrencyMgr::Instance().Gold();
}

bool HouseDataBase::TryUpgrade() {
  if (!CanUpgrade()) {
    // At the last level this says so even when gold is short too.
    shell::ShowZQMsgTip(IsMax() ? "Max Level" : "Not enough gold");
    return false;
  }
  // Pay first: SetLevel replaces cost_ with the price of the level after.
  CurrencyMgr::Instance().MinusCoin(cost_);
  SetLevel(Level() + 1);
  Send::SendMsg(SendType::HouseUpgradeSuccess, Type());
  return true;
}

}  // namespace millrace
