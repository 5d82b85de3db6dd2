// Every rewarded placement, by its real button and the stand-in's ad.

#include <functional>

#include "economy/ads/ad_type.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"
#include "play/driver/scene_path.h"
#include "support/game_test.h"
#include "ui/floors/reset_floor_window.h"
#include "ui/framework/window_mgr.h"
#include "ui/rewards/fly_reward_window.h"
#include "ui/tips/tip_gift_window.h"
#include "ui/widgets/click_proxy.h"

namespace millrace {
namespace {

// One row of the table: how to reach a button and how to tell that its reward has come. A row
// names either a level or a message, and the test listens for the message only where the level is
// empty.
struct Placement {
  AdType type;
  std::string before;    // Script lines before the start.
  std::string approach;  // Those that bring the button on screen.
  std::string button;
  std::string level;                // The key that the reward raises by one, or else
  SendType news = {};               // the message by which it shows.
  std::function<void()> open = {};  // For a window that takes luck or time to reach.
};

FloorInfo* Floor(int id) {
  return FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromLocalID(id);
}

// The window is opened directly with the wanted reward, and the row is judged by a message because
// no saved level changes.
Placement FlyingBonus(AdType type, FlyRewardType reward, const std::string& button, SendType news) {
  return {type, "", "", "Win_FlyRewardWindow/Root/BG/" + button, "", news, [reward] {
            FlyRewardWindow::Instance()->OpenWindow(reward, 700);
          }};
}

// The level is where the fleet stands before the ad. The same key is written before the start and
// read back afterwards, so the row can't watch another truck than the one it prepared.
Placement Fleet(AdType type, int floor, int level, const std::string& key) {
  const std::string root = fmt::format("Floor_{}/UnlockTruckRoot", floor);
  return {type, fmt::format("set int FLOOR_LEVEL_10_1 1\n set int {} {}", key, level),
          "look " + root, root + "/Scale/btn_NormalAD", key};
}

const Placement kLastCartonTruck = Fleet(AdType::Build2TruckUpgrade, 4, 2, "FLOOR_TRUCK_LEVEL_4_1");
const Placement kLastFurnitureTruck =
    Fleet(AdType::Build5TruckUpgrade, 10, 1, "FLOOR_BUILD_5_TRUCK_LEVEL_4_1");

// The track ends in an underscore unless it is empty: "WALL_" gives
// FACTORY_RECYCLE_MODULE_WALL_UPGRADE_LEVEL_100_1, and "" gives
// FACTORY_RECYCLE_MODULE_UPGRADE_LEVEL_100_1.
std::string ParkKey(std::string_view track) {
  return fmt::format("FACTORY_RECYCLE_MODULE_{}UPGRADE_LEVEL_100_1", track);
}

// These buttons sit in the window behind btn_Upgrade, so the approach taps that first. The track
// starts at level 1 and the ad has to make it 2.
Placement ParkOption(AdType type, const std::string& option, std::string_view track) {
  return {type, "set int " + ParkKey(track) + " 1",
          "look ParkRoot/btn_Upgrade\n tap ParkRoot/btn_Upgrade", option + "/btn_ad",
          ParkKey(track)};
}

std::vector<Placement> Placements() {
  using enum AdType;
  return {
      {Offline, "", "away 600", "Win_OfflineWindow/Root/BG/btnAD", "", SendType::ShowFlyCoin},
      {Prestige,
       "set int FLOOR_PRESTIGE_LEVEL_3_1 1",
       "",
       "Win_ResetFloorWindow/Root/BG/Buttons/btnAD",
       "FLOOR_PRESTIGE_LEVEL_3_1",
       {},
       [] { WindowMgr::Instance().OpenWindow<ResetFloorWindow>()->SetData(Floor(3)); }},
      {Spin, "", "tap Top/btnSpin", "BG/btnHire", "", SendType::ShowFlyCoin},
      {TipGift, "", "", "Win_TipGiftWindow/Root/BG/btnAD", "", SendType::ShowFlyCoin,
       [] {
         TipGiftWindow::Instance()->OpenWindow(
             TipMgr::Instance().tipGift.GetGiftTip(TipGiftType::Cash));
       }},
      {skip_unlock_time, "set int FLOOR_LEVEL_5_1 1\n set string Gold 1e15",
       "look Factory_1_1/FactoryUI\n tap BuildingPermit/btnPermit", "BuildingPermitPending/btnAD",
       "", SendType::RefreshFloorView},
      {FreeUpgrade, "", "tap Bottom/btnUpgrade", "Btns/btnAds", "1_1_UpgradeLv"},
      FlyingBonus(fly_coin, FlyRewardType::Coin, "btnCollect", SendType::GoldChange),
      FlyingBonus(fly_collect, FlyRewardType::AutoCollect, "btnAutoCollect",
                  SendType::OpenAutoCollect),
      FlyingBonus(fly_boost, FlyRewardType::Boost, "btnBoost", SendType::OpenBoost),
      {CEO, "set int CEOLv_1 1\n set string Diamond 0", "tap BtnCeo", "CEO/BG/btnAD", "CEOLv_1"},
      kLastCartonTruck,
      kLastFurnitureTruck,
      {RecycleFactoryCapacity, "", "look btn/btn_1", "btn/btn_1", ParkKey("")},
      {RecycleFactoryTruckSlot, "", "look wall_1/btn_buy", "wallRoot/*/btn_buy", ParkKey("WALL_")},
      ParkOption(RecycleFactoryConvey, "option1", "CONVEYOR_SPEED_"),
      ParkOption(RecycleFactoryProfit, "option2", "WOOD_PROFIT_"),
  };
}

// GoogleTest takes the parameter's part of a test name from this, so the names have to be unique
// and made of letters, digits and underscores.
void PrintTo(const Placement& placement, std::ostream* out) { *out << EnumName(placement.type); }

class AdPlacementTest : public GameTest, public testing::WithParamInterface<Placement> {
 protected:
  void SetUp() override {
    const Placement& ad = GetParam();
    // The common settings come first so that a row can override them, as skip_unlock_time does
    // when it replaces Gold 0 with 1e15. Both must stand before the start.
    Play("include steps/open_park.play\n set int HouseData_1_1 0\n set string Gold 0\n" +
         ad.before + "\n start\n wait 1\n" + ad.approach);
    if (ad.open) ad.open();
    Play("wait 1");
    // The level is read and the listener added only after the button has been reached, so what the
    // start and the approach do is not counted as a reward.
    levelBefore_ = LocalSave::GetInt(ad.level);
    if (ad.level.empty())
      Send::RegisterMsg(ad.news, &listener_, [this](const Payload&) { ++news_; });
  }

  // Adds both kinds of proof. A row with a level gets no messages, and for a row without one the
  // two readings of the same empty key cancel out.
  int Granted() const { return news_ + LocalSave::GetInt(GetParam().level) - levelBefore_; }
  void Tap() { Play("tap " + GetParam().button); }

 private:
  Tracked listener_;
  int levelBefore_ = 0;
  int news_ = 0;
};

// One member of the enum has no row here, hence the minus one. A new member makes this fail until
// it gets a row.
TEST(AdPlacements, NoneIsMissingHere) {
  EXPECT_EQ(Placements().size(), EnumMembers<AdType>().size() - 1);
}

// The same button goes through a skipped ad, a failing one and one that is watched. Nothing may be
// granted by the first two, and they must leave the button working for the third.
TEST_P(AdPlacementTest, PaysOnceAndOnlyForAnAdThatWasSeenThrough) {
  Tap();
  Play("include steps/skip_ad.play\n ads fail");
  Tap();
  Play("wait 4\n ads ok");
  EXPECT_EQ(Granted(), 0);

  Tap();
  Play("include steps/watch_ad.play\n wait 4\n expect pref:PLAYER_AD_COUNT == 1");
  EXPECT_EQ(Granted(), 1);
}

INSTANTIATE_TEST_SUITE_P(, AdPlacementTest, testing::ValuesIn(Placements()),
                         testing::PrintToStringParamName());

// A suite of its own lets the second test run for the two trucks alone; the test of the base class
// is not inherited.
class FleetAdTest : public AdPlacementTest {};

// Both ads are counted as seen, but just one level may be added: the carton truck goes from 2 to 3
// and the furniture truck from 1 to 2.
TEST_P(FleetAdTest, ASecondAdAskedForBeforeTheFirstReportsCannotPassTheLastLevel) {
  Tap();
  Play("until pref:PLAYER_AD_COUNT == 1\n wait 0.05");
  // Raises the click on the proxy itself, so the second request does not depend on what the
  // pointer would hit at that moment.
  play::FindOne(GetParam().button).Get<ClickProxy>()->OnMouseUpAsButtonEvent();
  Play("wait 8\n expect pref:PLAYER_AD_COUNT == 2");
  EXPECT_EQ(Granted(), 1);
}

INSTANTIATE_TEST_SUITE_P(, FleetAdTest, testing::Values(kLastCartonTruck, kLastFurnitureTruck),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace millrace
