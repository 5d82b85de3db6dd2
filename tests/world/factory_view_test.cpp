/*
 * Runs the whole world view, with its trucks, tree rings, ground, camera, conveyors and panels,
 * and compares it with the economy behind it. A test stores progress, starts the game, unlocks
 * floors through the same call for each, and lets scripted time pass before it looks at the scene.
 * Messages are recorded through one listener. The helpers look up the current view again on each
 * call, so they follow a switch of factory, while a reference kept by a test stays with the old
 * view. The last tests build single parts from small scenes.
 */
#include "world/factory_view.h"

#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/factory/truck_info.h"
#include "engine/nav/nav_mesh.h"
#include "floors/build_view_base.h"
#include "floors/harvest/truck_view_base.h"
#include "foundation/messages/send.h"
#include "support/game_test.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view_mgr.h"
#include "world/ground/factory_unlock_proxy.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"
#include "world/panels/factory_ui.h"
#include "world/panels/floor_ui.h"
#include "world/trees/factory_tree_proxy.h"

namespace millrace {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

class WorldTest : public GameTest {
 protected:
  // Past the tutorial, with the first `floors` floors of factory 1 unlocked.
  void Start(int floors, int level = 1) {
    // Saved values are written before "start" so that the game finds them when it loads.
    Play("set int NQ_TUTORIAL_ID 107\n set int NQ_RECYCLE_MODULE_CAMERA_WORLD_100 1");
    for (int floor = 1; floor <= floors; ++floor) {
      Play(fmt::format("set int FLOOR_LEVEL_{}_1 {}", floor, level));
    }
    Play("start\n wait 0.3");
  }
  void Unlock(int floor) {
    // The exact price is added first, so a lack of coins cannot stop the unlock. A failed
    // assertion leaves just this helper and the test goes on.
    CurrencyMgr::Instance().AddCoin(Floor(floor).GetUnlockCost());
    ASSERT_TRUE(Floor(floor).TryUnlock(true));
  }

  static FactoryView& View() { return *FactoryViewMgr::Instance().currentFactoryView; }
  static FloorInfo& Floor(int local) { return *View().FactoryInfo->GetFloorInfoFromLocalID(local); }
  // Trucks are the odd floors: truck 1 is floor 1, truck 3 is floor 5. The cast throws if the
  // floor is of another kind.
  static TruckInfo& Truck(int number) { return dynamic_cast<TruckInfo&>(Floor(2 * number - 1)); }
  static Vec3 TruckPosition(int number) {
    return View().truckViewList.at(number - 1)->coreTruck->Position();
  }
  static std::vector<TreeView*> Trees(int ring, float from = 0, float to = 360) {
    // A ring that does not exist gives the same empty list as a ring without trees in the range. A
    // test that must tell them apart has to ask the proxy itself.
    return View()
        .factoryTreeProxy->GetTreeViewList(ring, from, to)
        .value_or(std::vector<TreeView*>{});
  }
  static auto Has(TreeModelType type) { return testing::Property(&TreeView::ModelType, type); }
  static bool IsWalkable(Vec3 point) { return NavMesh::Nearest(point, 0.3f).has_value(); }

  Tracked listener;
};

TEST_F(WorldTest, EachNewTruckOpensTheNextRingAndAllOfTheGroundCanBeReached) {
  Start(0);
  for (int trucks = 1; trucks <= 5; ++trucks) {
    SCOPED_TRACE(trucks);
    const float radius = *TruckInfo::RingRadius(trucks);
    // One unit beyond the ring's radius is closed ground before the unlock. The same point must be
    // walkable after it.
    EXPECT_FALSE(IsWalkable({radius + 1, 0, 0}));
    Unlock(2 * trucks - 1);
    Play("wait 2");

    // The ring that the truck now drives on has lost its trees. The ring beyond holds standing
    // trees, and the one after that is still made of flat sprites.
    EXPECT_THAT(Trees(trucks - 1), SizeIs(0));
    EXPECT_THAT(Trees(trucks + 1), Each(Has(TreeModelType::Sprite)));
    EXPECT_THAT(Trees(trucks), testing::Contains(Has(TreeModelType::Normal)));
    EXPECT_EQ(Play("print count:Ground/*/bridge"), "1\n");
    EXPECT_TRUE(IsWalkable({radius + 1, 0, 0}));
    EXPECT_TRUE(IsWalkable({0, 0, radius}));
    EXPECT_FALSE(IsWalkable({0, 0, 2}));

    for (int number = 1; number <= trucks; ++number) {
      // Trucks share the circle evenly. With three of them they stand 0, 120 and 240 degrees from
      // the first.
      const Quat apart =
          Euler(0, 360.f * static_cast<float>(number - 1) / static_cast<float>(trucks), 0);
      EXPECT_THAT(TruckPosition(number), IsNear(apart * TruckPosition(1), 0.01f));
      EXPECT_NEAR(Length(TruckPosition(number)), radius, 0.01);
    }
    // A worker would try for ever to reach a log on an island.
    for (const Triangle& t : NavMesh::Triangles()) {
      // The middle of each triangle of the walkable mesh. A path that cannot reach it ends
      // somewhere else, so its last point is compared with the goal.
      const Vec3 spot = (t[0] + t[1] + t[2]) / 3.f;
      if (spot.z > 60) continue;  // The park's apron, which is only for its trucks.
      EXPECT_THAT(Flat(NavMesh::FindPath({4.9f, 0, 4.3f}, spot).points.back()),
                  IsNear(Flat(spot), 0.05f));
    }
    // The even floor is unlocked after the checks, so that the next round can go on with the odd
    // one that follows it.
    Unlock(2 * trucks);
  }
}

TEST_F(WorldTest, TreesAreFoundAcrossZeroMakeWayForTheRoadAndGrowBack) {
  Start(0);
  // The range runs from 350 through 0 to 10 degrees. The list starts with a tree just past zero
  // and ends with one just before it, and the latter lies on the side where z is positive.
  const std::vector<TreeView*> east = Trees(0, 350, 10);
  ASSERT_GE(east.size(), 2u);
  EXPECT_LE(east.front()->angle, 10);
  EXPECT_GE(east.back()->angle, 350);
  EXPECT_GT(east.back()->Trans->Position().z, 0);

  EXPECT_TRUE(east[0]->PlayHitEffect(3));
  // The first hit of 3 has felled the tree, so a second one finds nothing to strike.
  EXPECT_FALSE(east[0]->PlayHitEffect(3));
  EXPECT_EQ(Play("print count:Spun/Tree\n print count:Sawn/Tree"), "1\n0\n");
  // At 17.5 seconds the tree is still a stump, and at 22.5 it has grown back.
  Play("wait 17.5");
  EXPECT_EQ(east[0]->ModelType(), TreeModelType::Cut);
  EXPECT_EQ(Play("print count:Hit_Tree"), "0\n");
  Play("wait 5");
  EXPECT_EQ(east[0]->ModelType(), TreeModelType::Normal);

  EXPECT_FALSE(Trees(3, 170, 190).empty());
  // Floor 5 with the third truck is still locked, but this part of ring 3 must already be clear
  // for the road.
  for (int floor = 1; floor <= 4; ++floor) Unlock(floor);
  Play("wait 0.1");
  EXPECT_TRUE(Trees(3, 170, 190).empty());
}

TEST_F(WorldTest, AHitDropsAtMostFiveLogsAndOnlyThoseThatDropArePaidAndCounted) {
  Start(1);
  int counted = 0;
  Send::RegisterMsg(SendType::AddAchievement, &listener,
                    [&](const Payload& payload) { counted += payload.Get<int>(2); });
  TruckViewBase& view = *View().truckViewList[0];
  TruckInfo& truck = Truck(1);

  truck.woodStorageCount = 7;
  // Of the 7 logs in store 5 drop and 2 are left, which the next hit brings down.
  view.PlayHitEffect(0, 1);
  EXPECT_EQ(truck.woodStorageCount, 2);
  view.PlayHitEffect(0, 1);  // Only stumps are left there.
  EXPECT_EQ(truck.woodStorageCount, 0);
  const double paid = View().FactoryInfo->Coin();
  EXPECT_NEAR(paid, 7 * truck.GetSingleWoodGain(), 1);
  // The announced amounts add up to two for each log, so 7 logs make 14.
  EXPECT_EQ(counted, 14);

  truck.woodStorageCount = 3;
  // Neither of these hits finds a place for a log. The 3 in store must stay there, unpaid and
  // uncounted, rather than be lost.
  view.PlayHitEffect(-15, 1);  // Over the river.
  view.coreTruck->SetLocalPosition({60, 0, 0});
  view.PlayHitEffect(0, 1);  // With no ground to land on.
  EXPECT_EQ(truck.woodStorageCount, 3);
  EXPECT_EQ(View().FactoryInfo->Coin(), paid);
  EXPECT_EQ(counted, 14);
}

TEST_F(WorldTest, EveryTruckKeepsUpWithItsFloorAtTheTopLevel) {
  Start(9, 25);
  std::map<int, int> logs;
  Send::RegisterMsg(SendType::AddAchievement, &listener, [&](const Payload& payload) {
    // Payload 1 is the floor and payload 2 the amount, so the sums are kept by the trucks' odd
    // floor numbers.
    logs[payload.Get<int>(1)] += payload.Get<int>(2);
  });
  Play("wait 40");
  for (int number = 1; number <= 5; ++number) {
    // Half of the sum is the number of logs, because a log counts twice. At a speed of 1 a second
    // a truck must bring more than 0.7 * 40 = 28 in this time.
    EXPECT_GT(logs[2 * number - 1] / 2, 0.7 * 40 * Truck(number).GetProductSpeed()) << number;
  }
  EXPECT_EQ(Play("print count:upgrade/*"), "30\n");
}

TEST_F(WorldTest, TheBoostCountsTwiceForTheRingAfterARefresh) {
  Start(1, 9);
  EXPECT_EQ(Play("print count:upgrade/*"), "2\n");
  const auto degreesInASecond = [this] {
    const float before = Truck(1).curAngle;
    Play("wait 1");
    // A plain difference would jump when the angle passes a full turn.
    return DeltaAngle(Truck(1).curAngle, before);
  };
  EXPECT_NEAR(degreesInASecond(), 5.26, 0.1);
  Send::SendMsg(SendType::OpenBoost);
  EXPECT_NEAR(degreesInASecond(), 10.53, 0.2);
  Send::SendMsg(SendType::RefreshTruckUpgradeView);
  // The refresh applies the boost to a speed that already has it: 5.26 degrees a second become
  // 10.53 with the boost and 21.05 after the refresh.
  EXPECT_NEAR(degreesInASecond(), 21.05, 0.4);
}

TEST_F(WorldTest, LeavingAtAnyStepOfAnUnlockDoesNoHarmAndComingBackFindsItDone) {
  Start(0);
  for (int floor = 1; floor <= 10; ++floor) {
    SCOPED_TRACE(floor);
    FactoryView& first = View();
    Unlock(floor);
    // The number of frames grows with the floor, from 0 for floor 1 to 5 for floor 10, so the
    // unlocks are interrupted at different steps.
    for (int frame = 0; frame < floor / 2; ++frame) Play("wait 0.0167");
    FactoryMgr::Instance().SetCurFactoryID(2);
    Play("wait 0.2");
    EXPECT_FALSE(first.ItemGO->ActiveSelf());
    EXPECT_THAT(first.floorViewDic, SizeIs(0));

    FactoryMgr::Instance().SetCurFactoryID(1);
    Play("wait 0.2");
    // Rounded up, since odd floors bring the trucks: floor 4 makes 2 and floor 5 makes 3.
    const int trucks = (floor + 1) / 2;
    // Leaving hides the view and empties its floors but keeps the object, so coming back must find
    // the very same one.
    ASSERT_EQ(&View(), &first);
    ASSERT_THAT(first.truckViewList, SizeIs(trucks));
    EXPECT_NEAR(Length(TruckPosition(1)), *TruckInfo::RingRadius(trucks), 0.01);
    EXPECT_TRUE(IsWalkable(TruckPosition(1)));
  }
}

TEST_F(WorldTest, AWorldResetShowsTheFirstFactoryAfreshEvenIfItWasTheOneShown) {
  Start(3);
  FactoryMgr::Instance().Reset();
  // Factory 1 was on show already, so its number does not change. The view must be rebuilt all the
  // same: no truck is left and the innermost ring has its trees again.
  FactoryMgr::Instance().EnterResetWorld();
  Play("wait 1");
  EXPECT_TRUE(View().ItemGO->ActiveInHierarchy());
  EXPECT_EQ(Play("print count:Floors/*/RotateRoot"), "0\n");
  EXPECT_THAT(Trees(0), Each(Has(TreeModelType::Normal)));

  Unlock(1);
  Play("wait 1\n expect count:Floors/*/RotateRoot == 1\n until coin > 0");
}

TEST_F(WorldTest, TheScreenTypeAndTheDragThresholdFollowAResize) {
  Start(0);
  const CameraViewMgr& camera = CameraViewMgr::Instance();
  // The pointer moves 0.07 * 960 = 67 pixels, and just as far after the resize. What has changed
  // is the threshold, which is larger on the wider screen.
  Play("drag 0.5 0.5 0.5 0.57");
  EXPECT_TRUE(camera.IsDragDistanceExceeded());
  Play("resize 960x960\n drag 0.5 0.5 0.5 0.57");
  EXPECT_FALSE(camera.IsDragDistanceExceeded());
  EXPECT_EQ(camera.screenType, ScreenType::Pad);
}

TEST_F(WorldTest, ASwitchToAFactoryWithoutASceneStaysInThePresentOne) {
  Start(10);
  // Changes the table row itself, so that the next factory names a scene that cannot be found. The
  // switch must log this and leave factory 1 in use.
  const_cast<RefMap*>(FactoryMgr::GetMapFromID(2))->MapName = "Nowhere";
  Send::SendMsg(SendType::NextFactory);
  EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("Nowhere")));
  EXPECT_EQ(View().FactoryInfo->FactoryID(), 1);
  EXPECT_EQ(View().State, ItemState::InUse);
}

TEST_F(WorldTest, TheCameraAnnouncesWhenTheNextUnlockLeavesOrEntersTheView) {
  Start(5);
  std::vector<bool> wasBuild;
  Send::RegisterMsg(SendType::CameraClosetChange, &listener,
                    [&](const Payload& payload) { wasBuild.push_back(payload.Get<bool>(0)); });
  CameraViewMgr& camera = CameraViewMgr::Instance();
  EXPECT_FALSE(camera.IsClosest());
  Play("look 15 20");
  EXPECT_TRUE(camera.IsClosest());

  Send::SendMsg(SendType::CameraToLastLockFloor);
  Play("wait 2");
  const Vec3 plot = View().GetUnlockUIInitPositionByFloorID(6);
  EXPECT_THAT(Vec2(camera.m_camera->WorldToViewport(plot)), IsNear(Vec2(0.5f), 0.01f));
  // Floor 6 was the next to unlock and stood in the middle of the view. Once it is bought another
  // plot becomes the next one, and the camera must judge its distance afresh.
  Unlock(6);
  Play("wait 0.1");
  EXPECT_THAT(wasBuild, ElementsAre(true, true, false));

  // Sorted by height over width: 1.67 is a pad, 1.78 a phone, 2.17 a long phone and 2.33 a very
  // long one.
  const std::pair<const char*, ScreenType> screens[] = {{"600x1000", ScreenType::Pad},
                                                        {"1080x1920", ScreenType::Phone},
                                                        {"1080x2340", ScreenType::LongPhone},
                                                        {"1080x2520", ScreenType::VeryLongPhone}};
  for (const auto& [size, type] : screens) {
    Play(fmt::format("resize {}", size));
    camera.RefreshCamera();
    EXPECT_EQ(camera.screenType, type) << size;
  }
}

TEST_F(WorldTest, APadOpensOnATapBuysLevelsOffersPrestigeAndClosesOnATapElsewhere) {
  Start(2, 24);
  const auto station = FloorView::Create<BuildViewBase>(
      SpawnYaml("{pos: [6, 0, -3], children: {machine: {children: {Conveyor: , Level_upFX: }}, "
                "AniLookPos: , FloorUI: {use: Prefab/Floor/Parts/FloorUI}}}"),
      &View());
  station->ItemGO->SetName("Bench");
  station->SetData(&Floor(2), FactoryViewMgr::FLOOR_HEIGHT);
  // The game's own view of floor 2 is taken out, so that the hand-made station is the one found
  // under that number.
  std::erase_if(View().floorViewDic, [](const auto& entry) { return entry.first == 2; });
  View().floorViewDic.emplace_back(2, station.get());

  EXPECT_EQ(Play("print count:Bench/FloorUI/UpgradeTips"), "0\n");
  // Exactly one upgrade can be paid for, and with it the tip above the station appears.
  CurrencyMgr::Instance().AddCoin(Floor(2).GetUpgradeCost());
  // Buying takes the floor from level 24 to 25, where the upgrade button gives way to the reset
  // button. A drag beside the pad must leave it open, while a tap there closes it.
  Play(R"(
    expect count:Bench/FloorUI/UpgradeTips/btn_normal == 1
    tap Bench/FloorUI
    wait 1
    expect count:Bench/FloorUI/UpgradeTips == 0
    expect text:UpgradePad/level/level == Lv24
    expect count:UpgradePad/stars/*/star == 4
    tap UpgradePad/btnUpgrade
    expect pref:FLOOR_LEVEL_2_1 == 25
    expect count:UpgradePad/btnUpgrade == 0
    expect count:UpgradePad/btnReset == 1
    drag 0.2 0.25 0.25 0.25
    wait 1
    expect count:UpgradePad == 1
    tap 0.1 0.3
    wait 1
    expect count:UpgradePad == 0
    expect count:Bench/FloorUI/UpgradeTips/btn_reset == 1
  )");
  // The dictionary holds a plain pointer and the station is destroyed at the end of this test, so
  // the entry has to go first. It is the last one because it was added last.
  View().floorViewDic.pop_back();
}

TEST_F(WorldTest, ConveyorItemsFollowTheBoostAndAreReusedByModel) {
  Start(0);
  FactoryWoodConveyPoolProxy& pool = *View().factoryWoodConveyPoolProxy;
  const Vec3 belt[] = {{0, 1, 0}, {10, 1, 0}};
  int arrivals = 0;
  const auto send = [&](const char* model) {
    return pool.CreateNewWoodInConveyorView(model, belt[0], belt,
                                            [&](WoodInConveyorViewBase* item) {
                                              ++arrivals;
                                              // The item is handed back to the pool on arrival,
                                              // which makes it free for the next order of its
                                              // model.
                                              pool.ClearWoodInConveyorView(item);
                                            });
  };
  WoodInConveyorViewBase* first = send("wood_1");
  Play("wait 1");
  // Two units a second without the boost. With it the speed is 4, so the 8 units that are left
  // take 2 seconds, within the wait of 2.1.
  EXPECT_THAT(first->Trans->Position(), IsNear(Vec3(2, 1, 0), 0.05f));
  Send::SendMsg(SendType::OpenBoost);
  Play("wait 2.1");
  EXPECT_EQ(arrivals, 1);

  // An idle item is reused for its own model alone: wood_3 needs a new one, and wood_1 gets the
  // first one back.
  EXPECT_NE(send("wood_3"), first);
  EXPECT_EQ(send("wood_1"), first);
  const Handle<Node> node = first->ItemGO;
  // Two items are still on their way. Clearing must destroy their nodes, which empties the handle,
  // and their arrivals must never be reported.
  pool.ClearData();
  Play("wait 5");
  EXPECT_EQ(arrivals, 1);
  EXPECT_FALSE(node);
}

TEST_F(EngineTest, UnlockSpotsWithoutANumberOfTheirOwnAreLoggedAndLeftOut) {
  const FactoryUnlockProxy spots(
      *SpawnYaml("children: {FloorUnlockPos: {children: {A_4: {pos: [4, 0, 0]}, B: , C_4: , D_2: "
                 "{pos: [2, 0, 0]}}}}"));
  // B has no number and C_4 repeats the 4 of A_4. The first holder of a number keeps it, so floor
  // 4 stays at x = 4.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/B'"), HasSubstr("/C_4'")));
  EXPECT_EQ(spots.GetUnlockPosByFloorID(4)->position.x, 4);
  EXPECT_EQ(spots.GetUnlockPosByBuildID(2)->position.x, 2);
  EXPECT_FALSE(spots.GetUnlockPosByFloorID(3));
  EXPECT_FALSE(spots.GetUnlockPosByBuildID(0));
  EXPECT_FALSE(spots.GetUnlockPosByBuildID(3));
}

TEST_F(WorldTest, TreeRingsMayHaveGapsAndOneWithoutANumberIsLoggedAndLeftOut) {
  Start(1);
  FactoryTreeProxy forest(
      SpawnYaml(
          "children: {Ring_1: {children: {A: }}, Ring_x: , Rocks: , Ring_4: {children: {B: }}}"),
      1);
  // Exactly one error: Rocks is not named as a ring and is passed over in silence.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Ring_x")));
  forest.SetData(View().FactoryInfo);
  EXPECT_THAT(*forest.GetTreeViewList(1, 0, 360), ElementsAre(Has(TreeModelType::Normal)));
  // With one truck, ring 1 has full trees and ring 4 is still far enough out to be sprites.
  EXPECT_THAT(*forest.GetTreeViewList(4, 0, 360), ElementsAre(Has(TreeModelType::Sprite)));
  // A missing ring gives no list at all, which differs from an empty one.
  EXPECT_FALSE(forest.GetTreeViewList(2, 0, 360));
}

TEST(FactoryUITest, TheCountdownCutsSecondsAndCountsHoursPastADay) {
  // 299.9 seconds are cut to 299, which is 4 * 60 + 59. Rounding would show 0:05:00.
  EXPECT_EQ(FactoryUI::CountdownText(299.9f), "0:04:59");
  // The hours are not wrapped at 24, and the 69 seconds left over carry into 1 minute and 9
  // seconds.
  EXPECT_EQ(FactoryUI::CountdownText(25 * 3600 + 69), "25:01:09");
}

}  // namespace
}  // namespace millrace
