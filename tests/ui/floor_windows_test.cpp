/*
 * Tests the windows for floors, prestige and the house, together with the park tutorial that has
 * to wait for them. The fixture puts the tutorial behind, then a test sets its saved values,
 * starts and opens windows by script or through WindowMgr. Many cases turn on timing: a window
 * closing while it is reopened, a station let go in the middle of its building, or a message that
 * arrives while another window is open. Saved keys, open windows and the camera lock show the
 * outcome.
 */
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "engine/store/prefs.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "floors/harvest/truck_view_base.h"
#include "floors/stations/station_view.h"
#include "foundation/messages/send.h"
#include "support/game_test.h"
#include "ui/floors/new_floor_window.h"
#include "ui/floors/reset_floor_window.h"
#include "ui/house/upgrade_house_window.h"
#include "ui/tutorial/side_tutorial.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"

namespace millrace {

namespace {

class FloorWindowsTest : public GameTest {
 protected:
  FloorWindowsTest() { Play("include steps/past_tutorial.play"); }

  static FloorInfo* Floor(int id) {
    return FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromID(id);
  }
};

// Prestige goes from 2 to 3 and the level falls from 25 to 1. Of two tickets one must be left, and
// the window has to be closed right after the tap.
TEST_F(FloorWindowsTest, PrestigeIsOfferedForAnAdAndTakenOnce) {
  Play(R"(set int FLOOR_LEVEL_3_1 25
          set int FLOOR_PRESTIGE_LEVEL_3_1 2
          set int AD_TICKET 2
          start)");
  WindowMgr::Instance().OpenWindow<ResetFloorWindow>()->SetData(Floor(3));
  const auto icon =
      ResetFloorWindow::Instance()->GetNode().Find<Image>("Root/BG/Buttons/btnAD/Image");
  EXPECT_EQ(icon->GetSprite(), Sprite::Find("ticket_1")) << "the tap will spend one";
  Play(R"(wait 0.4
          expect text:txtCurStage == "Stage 2 - MAX"
          expect text:txtNextStage == "Stage 3"
          expect text:txtProfit == "Profit x 4"
          tap Win_ResetFloorWindow/Root/BG/Buttons/btnAD
          expect open:ResetFloorWindow == 0
          expect pref:AD_TICKET == 1)");
  EXPECT_EQ(Floor(3)->PrestigeLv(), 3);
  EXPECT_EQ(Floor(3)->Level(), 1);
}

// The station is still being created after ten seconds with its window open. Closing the window or
// giving it another floor must each let the building finish.
TEST_F(FloorWindowsTest, AStationIsBuiltHoweverItsWindowLetsGoOfIt) {
  Play("start");
  const std::function<void(NewFloorWindow&)> ways[] = {
      [](NewFloorWindow& window) { window.CloseWindow(); },
      [](NewFloorWindow& window) { window.SetData(Floor(1)); }};
  for (const auto& [id, letGo] : {std::pair{6, ways[0]}, std::pair{8, ways[1]}}) {
    SCOPED_TRACE(id);
    SideTutorial::MarkRecycleModuleShown(FactoryMgr::Instance().CurWorldID());
    // Pays in just what the floor costs, so that TryUnlock can't fail for want of coins.
    CurrencyMgr::Instance().AddCoin(Floor(id)->GetUnlockCost());
    ASSERT_TRUE(Floor(id)->TryUnlock(true));
    const auto& station = dynamic_cast<StationView&>(
        *FactoryViewMgr::Instance().currentFactoryView->GetFloorViewWithID(id));
    RunFor(10);
    // Makes sure the window is really holding the station, or the wait below would pass whatever
    // letGo does.
    ASSERT_TRUE(station.IsCreating());
    letGo(*NewFloorWindow::Instance());
    EXPECT_TRUE(RunUntil([&] { return !station.IsCreating(); }, 10));
  }
}

// No frame runs between the closing and the reopening, so the window takes the second factory
// while it is still on its way out. LV 0 has to come from that factory.
TEST_F(FloorWindowsTest, TheHouseWindowReopenedWhileItClosesTakesItsNewFactory) {
  Play("start\n include steps/open_house.play");
  UpgradeHouseWindow::Instance()->CloseWindow();
  FactoryInfo* second = FactoryMgr::Instance().Factories().at(1).get();
  WindowMgr::Instance().OpenWindow<UpgradeHouseWindow>()->SetData(second, nullptr);
  Play(R"(expect text:workerPage/*/iconBG/lv == "LV 0")");
}

TEST_F(FloorWindowsTest, ATruckThatWaitsForItsCountdownIsNotPaidForAgain) {
  Play("set string Gold 1e9\n start");
  // Gives the floor a countdown for this test by writing to its reference data. RefreshData must
  // follow, so that the floor takes up the new time before the house window is opened.
  const_cast<RefFloor&>(Floor(3)->RefFloor()).UnlockTime = 5;
  Floor(3)->RefreshData();
  // The gold is remembered after the first tap, so the change covers the second alone. It must be
  // 0 while the countdown runs.
  Play(R"(include steps/open_house.play
          tap pageBtnRoot/pageBtn_2_inactive
          tap TruckPage/*/InActiveGroup/Btn_unlock/active
          remember paid pref:Gold
          tap TruckPage/*/InActiveGroup/Btn_unlock/active
          expect change:paid == 0)");
  EXPECT_EQ(Floor(3)->State(), FloorState::WaitCutDown);
}

TEST_F(FloorWindowsTest, TheParkIsShownAfterTheNewFloorAndHoldsTheGameUntilItsButtonIsTapped) {
  constexpr const char* kShown = "NQ_RECYCLE_MODULE_CAMERA_WORLD_100";
  // The key is set during the start, so the park is not shown then, and is deleted afterwards to
  // let the messages below bring it up.
  Play(fmt::format("set int FLOOR_LEVEL_4_1 1\n set int {} 1\n start\n wait 1", kShown));
  Prefs::DeleteKey(kShown);

  // The value 2 must not open the guide. The value 1 does, but has to wait while NewFloorWindow is
  // open, which is why that window is opened before the message is sent.
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, 2);
  Play("wait 1\n expect open:GuideWindow == 0");
  WindowMgr::Instance().OpenWindow<NewFloorWindow>()->SetData(Floor(3));
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, 1);
  Play(R"(wait 1
          expect open:GuideWindow == 0
          tap Win_NewFloorWindow/Root/btnOK
          until open:GuideWindow == 1 1
          expect open:MainWindow == 0)");
  // The guide holds the game by closing the main window and locking the camera against drags. Both
  // have to be undone once the button's message comes.
  EXPECT_FALSE(CameraViewMgr::Instance().IsCameraDragEnabled());

  Send::SendMsg(SendType::FactoryRecycleModuleUnlockButtonClick, 1);
  EXPECT_TRUE(CameraViewMgr::Instance().IsCameraDragEnabled());
  // The same message once more must do nothing, since the two saved keys now say that the park has
  // been shown.
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, 1);
  Play(R"(wait 1
          expect open:GuideWindow == 0
          expect open:MainWindow == 1
          expect pref:NQ_RECYCLE_MODULE_CAMERA_WORLD_100 == 1
          expect pref:NQ_UNTUTORIAL_FactoryRecycleModuleUnlock == 1)");
}

// The camera follows a truck while the house window shows its page, and goes on following it while
// the window slides away. The tutorial has locked the camera, so it has to come back by itself.
TEST_F(FloorWindowsTest, TheParkTutorialFindsItsButtonAfterTheCameraFollowedATruck) {
  constexpr const char* kShown = "NQ_RECYCLE_MODULE_CAMERA_WORLD_100";
  Play(fmt::format("set int FLOOR_LEVEL_4_1 1\n set int {} 1\n start\n wait 1", kShown));
  Prefs::DeleteKey(kShown);
  // Opens the house window from the truck's own sign, so that the camera is following that truck
  // when the tutorial begins.
  FactoryViewMgr::Instance().currentFactoryView->truckViewList.at(0)->OnClickUpgradeTips();
  Play("until open:UpgradeHouseWindow == 1 1\n wait 1");

  // Sent while the house window is open. The guide comes up over it, and the script then closes
  // the window and gives the camera a second to return before the finger is followed.
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, 1);
  Play(R"(until open:GuideWindow == 1 1
          wait 1
          tap btnClose/btnClose
          until open:UpgradeHouseWindow == 0 1
          wait 1
          include steps/follow_finger.play
          until open:GuideWindow == 0 1)");
}

}  // namespace

}  // namespace millrace
