/*
 * Computes the effect, label and price of one research line from its table row and its saved
 * level. The price depends on the present level, and for a Common line also on the ResearchCost
 * discount that UpgradeMgr sums over the lines that count now. Upgrade charges that price, saves
 * the new level and then tells the listeners.
 */
#include "economy/research/upgrade_info.h"

#include <cmath>

#include "economy/ads/no_ads_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/floor_info.h"
#include "economy/research/upgrade_mgr.h"
#include "foundation/messages/send.h"
#include "foundation/text/ref_language.h"

namespace millrace {

namespace {

// Row index 3 in factory 2 gives "3_2_UpgradeLv"; an Epic line has 0 as its factory.
constexpr char UPGRADE_LV_KEY[] = "{0}_{1}_UpgradeLv";
// A Common line gets this many decades dearer with each level, times its GrindRate, twice.
constexpr float kDecadesPerLevel = 0.43f;

}  // namespace

UpgradeInfo::UpgradeInfo(const RefUpgrade& row, int factoryID)
    : refUpgrade(row),
      factoryID_(factoryID),
      lv_(fmt::format(UPGRADE_LV_KEY, row.Index, factoryID)) {
  InitData();
}

float UpgradeInfo::GetLvProgress() const {
  // Testing IsMax first also avoids a division by zero for a row whose Max is 0.
  return IsMax() ? 1 : static_cast<float>(Lv()) / static_cast<float>(refUpgrade.Max);
}

float UpgradeInfo::GetProfit(int lv) const {
  return refUpgrade.Profit * static_cast<float>(lv == 0 ? Lv() : lv);
}

std::string UpgradeInfo::GetProfitStr(int lv) const {
  const float profit = GetProfit(lv);
  const float percent = 100 * profit;
  switch (refUpgrade.ProfitType) {
    case ProfitType::ConveyorSpeed:
    case ProfitType::ProductPrice:
    case ProfitType::Efficiency:
    case ProfitType::Revenue:
    case ProfitType::GoldProduct:
      return Format("+{0:0}%", percent);
    // These two effects are plain minutes and not fractions, so they skip the factor of 100.
    case ProfitType::AutoCollectTime:
    case ProfitType::BoostTime:
      return Format("+{0} {1}", profit, RefLanguage::GetValue("min"));
    case ProfitType::ResearchCost:
      return Format("-{0}%", percent);
    case ProfitType::FreeCash:
      return Format("+{0}%", percent);
  }
  return {};
}

double UpgradeInfo::GetCost() const {
  if (!IsEpic()) return CommonCost();
  // Linear: a BaseCost of 100 and a GrindRate of 50 give 250 at level 3. The research discount
  // does not apply here.
  return refUpgrade.GrindRate * static_cast<float>(Lv()) + static_cast<float>(refUpgrade.BaseCost);
}

// Past 308 decades this is infinite, which nobody can pay.
double UpgradeInfo::CommonCost() const {
  // With a GrindRate of 1, level 0 gives 0.86 decades and a factor of 1 * 1.86; level 1 gives 1.72
  // decades and 10 * 1.72 = 17.2. The whole part is a power of ten, while the fraction is added
  // linearly.
  const float decades =
      2 * (refUpgrade.GrindRate * (static_cast<float>(Lv() + 1) * kDecadesPerLevel));
  float whole = 0;
  const float fraction = std::modf(decades, &whole);
  // Factory 1 has a scale of 1, and each later factory is MAX_FLOOR_COUNT decades dearer.
  const double factoryScale = std::pow(10.0, (factoryID_ - 1) * FloorInfo::MAX_FLOOR_COUNT);
  const float discount = UpgradeMgr::Instance().GetProfit(ProfitType::ResearchCost);
  return std::pow(10.0, double{whole}) * (factoryScale * refUpgrade.BaseCost) * (1 + fraction) *
         (1 - discount);
}

bool UpgradeInfo::CanUpgrade() const {
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  return !IsMax() && GetCost() <= (IsEpic() ? currency.Diamond() : currency.Gold());
}

int UpgradeInfo::CanFreeUpgradeCount() const {
  const bool hasAds = !NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType::FreeUpgrade);
  // CanUpgrade is also false at the maximum, so IsMax needs its own test, or a finished line would
  // be offered for an ad.
  return hasAds && !IsMax() && !CanUpgrade() ? 1 : 0;
}

void UpgradeInfo::Upgrade(bool isFree) {
  // Payment must come before the level rises, because GetCost reads the present level and would
  // otherwise charge for the next one.
  if (!isFree && IsEpic()) CurrencyMgr::Instance().MinusDiamond(GetCost());
  if (!isFree && !IsEpic()) CurrencyMgr::Instance().MinusCoin(GetCost());
  lv_.Set(Lv() + 1);
  Send::SendMsg(SendType::ResearchRefresh);
  if (refUpgrade.ProfitType == ProfitType::ConveyorSpeed) {
    Send::SendMsg(SendType::RefreshWorkerSpeed);
  }
}

}  // namespace millrace
