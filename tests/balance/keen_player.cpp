/*
 * Plays one second by collecting what is due and then making at most one purchase with diamonds
 * and one with gold. For either currency a list of offers is built afresh from the state of the
 * economy, and BuyBest picks from it. Saving is not stored anywhere: it comes about whenever the
 * best offer costs more than the purse holds. The offers hold pointers and references to the
 * economy's objects, so they are used at once and not kept.
 */
#include "balance/keen_player.h"

#include <functional>

#include "economy/achievements/achievement_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/shop/shop_mgr.h"

namespace millrace {
namespace {

// Something new is saved for while it costs no more than this many of the cheapest thing.
constexpr double kLureOfNewFloor = 4;
constexpr double kLureOfNewCEO = 4;

struct Offer {
  double cost;
  std::function<void()> buy;
  double lure = 1;
};
using Offers = std::vector<Offer>;

// The choice is made before the purse is looked at, so a dear favourite blocks cheaper offers. A
// floor for 300 counts as 300 / 4 = 75: beside an upgrade for 80 it wins, and with 100 in the
// purse nothing is bought. An upgrade for 70 would go first. An empty list buys nothing.
void BuyBest(const Offers& offers, double purse) {
  const auto best =
      std::ranges::min_element(offers, {}, [](const Offer& o) { return o.cost / o.lure; });
  if (best != offers.end() && best->cost <= purse) best->buy();
}

void OfferResearch(UpgradeType type, Offers& offers) {
  for (UpgradeInfo* line : UpgradeMgr::Instance().GetTypeList(type)) {
    if (!line->IsMax()) offers.push_back({line->GetCost(), [line] { line->Upgrade(false); }});
  }
}

// After the last floor of a factory comes the first of the next.
void OfferNextFloor(const FactoryInfo& factory, Offers& offers) {
  FactoryMgr& factories = FactoryMgr::Instance();
  FloorInfo* next = factories.CanShowNextFactoryButton()
                        ? factories.GetNextFactory(true)->GetLastFloor(false)
                        : factory.GetLastFloor(false);
  // A floor under countdown is not offered again, so meanwhile the gold can go to upgrades.
  if (!next || next->State() == FloorState::WaitCutDown) return;
  const auto unlock = [&factories, next] {
    const int factoryID = next->RefFloor().Factory;
    // GoldOffers works on the current factory, so from the next second on it sees the new one.
    if (factoryID != factories.CurFactoryID()) factories.SetCurFactoryID(factoryID);
    next->TryUnlock(false, true);
  };
  offers.push_back({next->GetUnlockCost(), unlock, kLureOfNewFloor});
}

Offers GoldOffers(FactoryInfo& factory) {
  Offers offers;
  OfferNextFloor(factory, offers);
  for (const auto& floor : factory.Floors()) {
    if (floor->State() != FloorState::Unlock || floor->IsMax()) continue;
    offers.push_back({floor->GetUpgradeCost(), [&floor] { floor->TryUpgrade(); }});
  }
  for (HouseDataBase* line : factory.factoryHouseInfo.GetHouseDataList()) {
    if (!line->IsMax()) offers.push_back({line->GetCost(), [line] { line->TryUpgrade(); }});
  }
  OfferResearch(UpgradeType::Common, offers);
  return offers;
}

void OfferLargestTimeWarp(Offers& offers) {
  const auto warps = ShopMgr::Instance().GetTypeList(ItemType::TimeWarp);
  const auto largest = std::ranges::max_element(
      warps, {}, [](const ShopItemInfo* item) { return item->refShop.Value; });
  if (largest == warps.end()) return;
  ShopItemInfo* item = *largest;
  offers.push_back({static_cast<double>(item->refShop.Param), [item] { item->UnLock(); }});
}

void OfferCEOs(Offers& offers) {
  CEOMgr& ceos = CEOMgr::Instance();
  if (ceos.HasCEOLock()) {
    offers.push_back({ceos.GetHireCost(), [&ceos] { ceos.RandomHire(); }, kLureOfNewCEO});
  }
  for (CEOInfo& ceo : ceos.InfoList()) {
    if (!ceo.IsHired() || ceo.IsMax()) continue;
    offers.push_back({ceo.GetCost(), [&ceo] { ceo.Upgrade(false); }});
  }
}

Offers DiamondOffers(const Habits& habits) {
  Offers offers;
  if (habits.warpsTime) OfferLargestTimeWarp(offers);
  if (habits.hiresCEOs) OfferCEOs(offers);
  // Has to follow OfferCEOs, as an empty list is the sign that no CEO is left to hire or raise. If
  // CEOs are not hired at all, there is nothing to wait for.
  const bool epicNow = !habits.researchesEpicLast || !habits.hiresCEOs || offers.empty();
  if (habits.researchesEpic && epicNow) OfferResearch(UpgradeType::Epic, offers);
  return offers;
}

}  // namespace

void PlayKeenly(const Habits& habits) {
  FactoryMgr::Instance().TotalCollect();
  for (MissionInfo& mission : MissionMgr::Instance().CurMissionList()) mission.CompleteMission();
  for (AchievementData* achievement : AchievementMgr::Instance().GetDataList()) {
    achievement->Complete();
  }
  const CurrencyMgr& wallet = CurrencyMgr::Instance();
  BuyBest(DiamondOffers(habits), wallet.Diamond());
  // The purse is read after the diamonds are spent, so gold which that purchase brings can be used
  // at once.
  BuyBest(GoldOffers(*FactoryMgr::Instance().GetCurrentFactory()), wallet.Gold());
}

}  // namespace millrace
