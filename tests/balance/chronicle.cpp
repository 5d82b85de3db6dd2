/*
 * Follows a game from two sides. Messages report pieces made, gold spent and changes of the
 * diamond balance as they happen, while Look advances the clock and polls the economy's managers
 * for levels and progress. A message is therefore dated with the second of the last Look. Polled
 * values go through Note, which drops what has not changed; diamond gains and station yields are
 * printed directly.
 */
#include "balance/chronicle.h"

#include <fmt/format.h>

#include "economy/achievements/achievement_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/build_info.h"
#include "economy/factory/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "foundation/messages/send.h"

namespace millrace {
namespace {

// Stations are judged over stretches this long, in which even floor 10 makes dozens of pieces.
constexpr int kOutputSeconds = 300;

}  // namespace

Chronicle::Chronicle() {
  Send::RegisterMsg(SendType::AddAchievement, this, [this](const Payload& payload) {
    // This key has to match the GetFloorID under which LookAtFloors adds up what was promised.
    outputByFloor_[payload.Get<int>(1)].made += payload.Get<int>(2);
  });
  Send::RegisterMsg(SendType::MissionValueAdd, this, [this](const Payload& payload) {
    if (payload.Get<MissionType>(0) == MissionType::Spend) lastPurchase_ = seconds_;
  });
  Send::RegisterMsg(SendType::DiamondChange, this, [this](const Payload&) {
    const double diamonds = CurrencyMgr::Instance().Diamond();
    // The stored balance follows drops too, so spending 50 and then gaining 20 prints 20.
    const double gained = diamonds - std::exchange(diamonds_, diamonds);
    if (gained > 0) Print("diamonds", 0, gained);
  });
}

void Chronicle::Look() {
  longestWait_ = std::max(longestWait_, ++seconds_ - lastPurchase_);
  Note("wait", 0, longestWait_);
  LookAtFloors();
  FactoryInfo& factory = *FactoryMgr::Instance().GetCurrentFactory();
  for (const HouseDataBase* line : factory.factoryHouseInfo.GetHouseDataList()) {
    Note("house", line->refHouseData.Index, line->Level());
  }
  for (const UpgradeType type : EnumMembers<UpgradeType>()) {
    for (const UpgradeInfo* line : UpgradeMgr::Instance().GetTypeList(type)) {
      Note("research", line->refUpgrade.Index, line->Lv());
    }
  }
  for (const AchievementData* data : AchievementMgr::Instance().GetDataList()) {
    Note("achievement", data->refAchievement.Index, data->GetProgress() >= 1);
  }
  for (const CEOInfo& ceo : CEOMgr::Instance().InfoList()) Note("ceo", ceo.refCEO.Index, ceo.Lv());
}

void Chronicle::LookAtFloors() {
  for (const auto& floor : FactoryMgr::Instance().GetCurrentFactory()->Floors()) {
    if (floor->Level() == 0) continue;
    const int id = floor->RefFloor().FloorID;
    Note("floor", id, floor->Level());
    // The earliest sighting is kept. A level passed between two looks gets no entry, and Reached
    // throws for it.
    firstSeen_.try_emplace({id, floor->Level()}, seconds_);

    const auto* station = dynamic_cast<const BuildInfo*>(floor.get());
    if (!station) continue;
    Output& output = outputByFloor_[station->GetFloorID()];
    output.promised += station->GetPerSecondIncome() / station->GetSingleGain();
    // A floor first seen at second 10 closes its first stretch at 309, since 309 - 10 + 1 = 300,
    // and both sums then start again from zero.
    if ((seconds_ - Reached(id) + 1) % kOutputSeconds != 0) continue;
    Print("earned", id, output.made / output.promised);
    output = {};
  }
}

void Chronicle::Note(std::string_view kind, int id, double value) {
  // A new key starts at 0, so a first value of 0 stays silent: levels 0, 0, 1, 1 give one line.
  if (std::exchange(noted_[{std::string(kind), id}], value) != value) Print(kind, id, value);
}

void Chronicle::Print(std::string_view kind, int id, double value) const {
  if (!isPrinting) return;
  fmt::print("@,{},{},{},{:g}\n", seconds_, kind, id, value);
  std::fflush(stdout);
}

}  // namespace millrace
