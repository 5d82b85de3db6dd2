#include "economy/factory/factory_mgr.h"
#include "engine/store/prefs.h"
#include "foundation/send.h"
#include "support/game_test.h"
#include "ui/floors/new_floor_window.h"
#include "ui/floors/reset_floor_window.h"
#include "ui/tutorial/recycle_module_tutorial.h"
#include "world/camera/camera_view_mgr.h"

namespace millrace {

namespace {

class FloorWindowsTest : public GameTest {
 protected:
  FloorWindowsTest() { Play("include steps/past_tutorial.play"); }

  static FloorInfo* Floor(int id) {
    return FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromID(id);
  }
};

TEST_F(FloorWindowsTest, PrestigeIsOfferedForAnAdAndTakenOnce) {
  Play(R"(set int FLOOR_LEVEL_3_1 25
          set int FLOOR_PRESTIGE_LEVEL_3_1 2
          set int AD_TICKET 2
          start)");
  WindowMgr::Instance().OpenWindow<ResetFloorWindow>()->SetData(Floor(3));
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

TEST_F(FloorWindowsTest, TheParkIsShownAfterTheNewFloorAndHoldsTheGameUntilItsButtonIsTapped) {
  Play("start");
  const Handle<Node> button = Node::Create("ParkButton");
  button->SetPosition({6, 0, 10});
  RecycleModuleTutorial tutorial([button] { return button; });
  tutorial.Init();

  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, 2);
  Play("wait 1\n expect open:GuideWindow == 0");
  WindowMgr::Instance().OpenWindow<NewFloorWindow>()->SetData(Floor(3));
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, 1);
  Play(R"(wait 1
          expect open:GuideWindow == 0
          tap Win_NewFloorWindow/Root/btnOK
          until open:GuideWindow == 1 1
          expect open:MainWindow == 0)");
  EXPECT_FALSE(CameraViewMgr::Instance().IsCameraDragEnabled());

  Send::SendMsg(SendType::FactoryRecycleModuleUnlockButtonClick, 1);
  EXPECT_TRUE(CameraViewMgr::Instance().IsCameraDragEnabled());
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, 1);
  Play(R"(wait 1
          expect open:GuideWindow == 0
          expect open:MainWindow == 1
          expect pref:NQ_RECYCLE_MODULE_CAMERA_WORLD_100 == 1
          expect pref:NQ_UNTUTORIAL_FactoryRecycleModuleUnlock == 1)");
}

}  // namespace

}  // namespace millrace
