/*
 * Checks what lies over the game world: the top panel, countdowns, tips, permit cards, flying
 * icons, floating texts and the taps that reach the world below. Fixtures start the game with or
 * without an income, and tests then send messages or call the managers and count nodes by path.
 * Layout tests compare boxes on the screen at several sizes, where y grows upwards. Sizes and
 * saved values are in most cases set before the start, and counts of the shown nodes guard against
 * comparing empty lists.
 */
#include "economy/ads/no_ads_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "engine/input/input.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/shown_boxes.h"
#include "foundation/messages/send.h"
#include "play/driver/scene_path.h"
#include "support/game_test.h"
#include "ui/effects/show_tip_mgr.h"
#include "ui/effects/show_tip_text_proxy.h"
#include "ui/hud/main_window.h"
#include "ui/toast/msg_tip_window.h"
#include "ui/widgets/click_proxy.h"

namespace millrace {
namespace {

using testing::ElementsAre;

class HudTest : public GameTest {
 protected:
  // Floor 1 at level 5 gives the income that brings the buttons out. What a test has set before
  // this call still holds, as the start comes last.
  void StartWithIncome() { Play("set int NQ_TUTORIAL_ID 107\n set int FLOOR_LEVEL_1_1 5\n start"); }
  int Count(const std::string& path) { return std::stoi(Play("print count:" + path)); }
  // Viewport values from 0 to 1 are on the screen, so -0.1 lies a tenth of its width outside. The
  // point is 10 units from the camera.
  Vec3 InView(Vec2 viewport) { return Camera::Main()->ViewportToWorld({viewport, 10}); }
};

TEST_F(HudTest, TheButtonsAppearWithTheFirstIncome) {
  Play("set int NQ_TUTORIAL_ID 107\n start");
  // Counts can't be negative, so a sum of 0 means that none of the three is there.
  EXPECT_EQ(Count("Bottom/btnCollect") + Count("Root/Top") + Count("Win_LoadingWindow"), 0);
  FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromLocalID(1)->TryUnlock();
  EXPECT_EQ(Count("Bottom/btnCollect") + Count("Root/Top"), 2);
}

// Boost ends while no main window is there to hear of it, and auto collect begins in the same gap.
// On reopening, the window has to show the state as it is now: one countdown gone and one new.
TEST_F(HudTest, ACountdownThatEndedBehindAClosedWindowIsGone) {
  StartWithIncome();
  Send::SendMsg(SendType::OpenBoost);
  Play("expect text:TimeProgress/Boost == 03:00\n wait 2.1");
  Play("expect text:TimeProgress/Boost != 03:00");

  WindowMgr::Instance().CloseWindow<MainWindow>();
  Send::SendMsg(SendType::OpenAutoCollect);
  while (FactoryMgr::Instance().BoostOpen()) FactoryMgr::Instance().Update();
  WindowMgr::Instance().OpenWindow<MainWindow>();
  EXPECT_EQ(Count("TimeProgress/Boost"), 0);
  EXPECT_EQ(Count("TimeProgress/AutoCollect"), 1);
}

TEST_F(HudTest, TheTruckSignTurnsIntoAShortcutOnceTheTruckCanBePaid) {
  Play("set int FLOOR_LEVEL_2_1 1");
  StartWithIncome();
  Play("until count:Top/NewTruck_sign == 1 2\n expect text:NewTruck_sign/Text == Truck2");
  // Exactly the cost is enough: the sign goes at once and the button in its place leads to the
  // truck page.
  CurrencyMgr::Instance().SetGold(FactoryMgr::Instance().GetLastTruckData().value().unlockCost);
  EXPECT_EQ(Count("Top/NewTruck_sign"), 0);
  Play("tap Top/btnNewFloor\n expect count:Win_UpgradeHouseWindow/Root/PageRoot/TruckPage == 1");
}

// Overrides Recycle to count the calls, which tells a test whether a tip was turned away or pushed
// out.
struct CountedTip : TipInfo {
  CountedTip(TipType type, TipGroup& group) : TipInfo(type, group) {}
  void Recycle() override { ++recycled; }
  std::string_view GetIconStr(bool, int) const override { return "coin_02"; }

  int recycled = 0;
};

class TipColumnTest : public HudTest {
 protected:
  // How often each tip has been recycled once all have been offered.
  std::vector<int> Offer(std::initializer_list<TipType> types) {
    for (const TipType type : types) {
      // The message carries a pointer to the tip, so the tips are kept in a deque, whose elements
      // stay where they are when more are added at the end.
      Send::SendMsg(SendType::ShowTip, &tips_.emplace_back(type, group_));
    }
    std::vector<int> recycled;
    // Read only after the last offer, because a later tip can still push out an earlier one.
    for (const CountedTip& tip : tips_) recycled.push_back(tip.recycled);
    return recycled;
  }

 private:
  // Declared before the tips that are built with it, so it is destroyed after them.
  TipGroup group_;
  std::deque<CountedTip> tips_;
};

TEST_F(TipColumnTest, APhoneShowsTwoOfEachType) {
  using enum TipType;
  StartWithIncome();
  // The third gift is recycled because two are showing. The guide is of another type and still
  // finds room, which makes three tips.
  EXPECT_THAT(Offer({Gift, Gift, Gift, Guide}), ElementsAre(0, 0, 1, 0));
  EXPECT_EQ(Count("Tip/tip"), 3);
}

TEST_F(TipColumnTest, ATabletShowsTwoInAllAndAGiftPushesAHintOut) {
  using enum TipType;
  // The size has to be chosen before the start.
  options.size = {768, 1024};
  StartWithIncome();
  // The first gift and guide fill both places, so the second guide is turned away. The next gift
  // pushes the first guide out, and the last gift finds two gifts and is turned away itself.
  EXPECT_THAT(Offer({Gift, Guide, Guide, Gift, Gift}), ElementsAre(0, 1, 1, 0, 1));
  EXPECT_EQ(Count("Tip/tip"), 2);
}

// What is drawn or tapped below a node, with its box on the screen as far as it is seen.
std::vector<std::pair<std::string, Rect>> ShownBoxes(const std::string& path) {
  std::vector<std::pair<std::string, Rect>> boxes;
  ForEachShownBox(play::FindOne(path),
                  [&](Node& node, Rect box) { boxes.emplace_back(node.Path(), box); });
  return boxes;
}

// Compares the separate boxes and not the two outlines, so the sheet may reach into an empty part
// of the panel. The screen is only named in the message.
void ExpectTopPanelClearOfHouseSheet(std::string_view screen) {
  const auto sheet = ShownBoxes("Win_UpgradeHouseWindow/Root/PageRoot");
  for (const auto& [panelPath, panelBox] : ShownBoxes("Win_MainWindow/Root/Top")) {
    for (const auto& [sheetPath, sheetBox] : sheet) {
      EXPECT_FALSE(panelBox.Overlaps(sheetBox))
          << panelPath << " lies on " << sheetPath << " at " << screen;
    }
  }
}

// The column down the left holds the CEO, a tip of each kind and both countdowns.
TEST_F(TipColumnTest, TheTopPanelStaysOverTheHouseSheetAndClearOfItOnEveryScreen) {
  using enum TipType;
  Play("include stages/mid.play");
  StartWithIncome();
  // One of each type, because a tablet takes no more than two tips in all.
  Offer({Gift, Guide});
  Send::SendMsg(SendType::OpenBoost);
  Send::SendMsg(SendType::OpenAutoCollect);
  Play("include steps/open_house.play");
  for (const char* screen : {"540x960", "540x1170", "540x1170\n safearea 0 66 0 48", "768x1024"}) {
    for (const char* page : {"pageBtn_1_inactive", "pageBtn_2_inactive"}) {
      // An inactive page button is there only while its page is not shown, so the tap is left out
      // when that page is already open.
      Play(fmt::format("resize {}\n wait 0.3\n if count:{} == 1 tap pageBtnRoot/{}\n wait 0.3",
                       screen, page, page));
      // One spin button, two tips and two countdowns. If something were missing, the overlap check
      // would pass too easily.
      EXPECT_EQ(Count("Top/btnSpin") + Count("Tip/tip") + Count("TimeProgress/*"), 5);
      ExpectTopPanelClearOfHouseSheet(screen);
    }
  }
}

// Two tips of each kind and both countdowns reach far down a phone. The sheet gives way below them,
// and its pages scroll, so that their lowest rows can still be seen whole and tapped.
TEST_F(TipColumnTest, ALongColumnShortensTheHouseSheetAndItsPagesScrollToEveryRow) {
  using enum TipType;
  Play("include stages/full_rich.play\n set int HouseData_3_1 5\n resize 540x960\n start");
  Offer({Gift, Gift, Guide, Guide});
  Send::SendMsg(SendType::OpenBoost);
  Send::SendMsg(SendType::OpenAutoCollect);
  Play("include steps/open_house.play");
  ASSERT_EQ(Count("Tip/tip") + Count("TimeProgress/*"), 6);
  // Drags upwards from near the bottom, which brings the lowest rows into view, and then waits for
  // the list to settle.
  const std::string scrollToTheEnd = "drag 0.5 0.05 0.5 0.35\n wait 1";

  ExpectTopPanelClearOfHouseSheet("the top of the workers");
  // The value of seen is the visible share: 1 is whole. Here the last worker's button is partly or
  // fully hidden, so there is something to scroll to.
  Play("expect seen:WorkerOption_1 == 1\n expect seen:WorkerOption_3/btnUpgrade < 1");
  Play(scrollToTheEnd);
  ExpectTopPanelClearOfHouseSheet("the end of the workers");
  // The tap must raise HouseData_3_1 from 5 to 6, which shows that the button works after
  // scrolling. When the sheet is opened again, its list has to stand at the top.
  Play(R"(expect seen:WorkerOption_1 < 1
          expect seen:WorkerOption_3/btnUpgrade == 1
          tap WorkerOption_3/btnUpgrade
          expect pref:HouseData_3_1 == 6
          tap pageBtnRoot/btnClose/btnClose
          wait 0.5
          include steps/open_house.play
          expect seen:WorkerOption_1 == 1)");

  Play("tap pageBtnRoot/pageBtn_2_inactive\n wait 0.3");
  ExpectTopPanelClearOfHouseSheet("the top of the trucks");
  Play("expect seen:NextWorld/active/btn < 1");
  Play(scrollToTheEnd);
  ExpectTopPanelClearOfHouseSheet("the end of the trucks");
  Play(R"(expect seen:TruckOption_5 == 1
          expect seen:NextWorld/active/btn == 1
          tap NextWorld/active/btn
          wait 0.5
          expect open:UpgradeHouseWindow == 0)");
}

// The opening tutorial hides the panel, and the sheet stands as tall as its template makes it.
TEST_F(HudTest, WhileTheTutorialHidesTheTopPanelTheHouseSheetKeepsItsHeight) {
  Play(R"(resize 540x960
          start
          until pref:NQ_TUTORIAL_ID == 102 6
          tap house_1_root/ClickArea
          until pref:NQ_TUTORIAL_ID == 104 1
          wait 0.5)");
  // Confirms that the panel is hidden, as only then is the full height of 624 to be expected.
  EXPECT_EQ(Count("Win_MainWindow/Root/Top"), 0);
  EXPECT_EQ(RectTransform::Of(play::FindOne("Win_UpgradeHouseWindow/Root/PageRoot")).Size().y, 624);
}

TEST_F(HudTest, AnOpenPadStaysClearOfTheUnlockButton) {
  Play(R"(include steps/open_park.play
          set int FLOOR_LEVEL_2_1 25
          set int FLOOR_LEVEL_4_1 25
          set int FLOOR_LEVEL_5_1 25
          set int FLOOR_LEVEL_6_1 1
          set string Gold 1e28
          resize 540x960
          start
          until count:btnNewFloor == 1 2
          zoom 10
          wait 1
          tap FloorUI#3
          wait 2
          expect text:UpgradePad/level/level == Lv1)");
  // Finds the node anew on each call and takes its present box, so it must be called after the
  // zoom and the tap have settled.
  const auto seen = [](const char* path) {
    return play::FindOne(path).Get<RectTransform>()->ScreenRect();
  };
  // The pad's upper edge has to lie below the button's lower edge.
  EXPECT_LT(seen("UpgradePad/level").max.y, seen("btnNewFloor").min.y);
}

// Floor 6's spot is seen at the top left where the camera starts, and the card that counts down is
// wide. A card that slides down there takes its tail along.
TEST_F(HudTest, ACardWhereTheCameraStartsStaysClearOfTheTopBarAndTheSideButtons) {
  Play(R"(include steps/open_park.play
          set int FLOOR_LEVEL_2_1 25
          set int FLOOR_LEVEL_4_1 25
          set int FLOOR_LEVEL_5_1 25
          set string Gold 1e28)");
  const auto box = [](const std::string& path) {
    return play::FindOne(path).Get<RectTransform>()->ScreenRect();
  };
  Play("start");
  // Each card with the picture that stands on its top; the second shows once the permit is paid.
  for (const auto& [card, picture] :
       {std::pair{"BuildingPermit", "icon"}, std::pair{"BuildingPermitPending", "Sign"}}) {
    // The first card is there from the start. The second replaces it once the permit is paid, so
    // the tap happens only on the second round.
    if (play::FindAll(card).empty()) Play("tap BuildingPermit/btnPermit");
    for (const char* screen :
         {"resize 750x1334", "resize 540x1260\n safearea 0 66 0 48", "resize 768x1024"}) {
      Play(fmt::format("{}\n wait 0.2", screen));
      // The picture is checked by itself because it stands out above the card and could touch a
      // control that the card misses.
      for (const Rect seen : {box(card), box(fmt::format("{}/{}", card, picture))}) {
        for (const char* control : {"up/BG", "BtnCeo", "btnSpin"}) {
          EXPECT_FALSE(seen.Overlaps(box(control)))
              << card << " meets " << control << " after " << screen;
        }
      }
      // The tail has to reach below the card, also where the card has been moved down.
      EXPECT_LT(box("UnlockUI/Tail").min.y, box(card).min.y) << card << "'s tail after " << screen;
    }
  }
}

TEST_F(HudTest, FlyingIconsReachTheirBalanceAndPayNothing) {
  StartWithIncome();
  Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Diamond, Vec3(0, 0, 100), 20);
  // At this moment the icons have arrived but are not yet removed. A fifth of a second later they
  // have to be gone.
  Play("wait 1.15");
  EXPECT_EQ(Count("SystemPanel/FxFly"), 20);
  const Vec2 icon = Scene::Top().Find("UIRoot/SystemPanel/FxFly(Clone)")->Position();
  const Vec2 balance = Scene::Top()
                           .Find("UIRoot/TipsPanel/Win_TopDataWindow/Root/up/BG/Diamond/imgIcon")
                           ->Position();
  EXPECT_THAT(icon, IsNear(balance, 0.1f));
  Play("wait 0.2");
  EXPECT_EQ(Count("SystemPanel/FxFly"), 0);
  // The player starts with neither currency, so the 20 diamonds of the message must be for show
  // only.
  EXPECT_EQ(CurrencyMgr::Instance().Gold() + CurrencyMgr::Instance().Diamond(), 0);
}

TEST_F(HudTest, TheTopBarLendsItsCloseButton) {
  StartWithIncome();
  WindowMgr::Instance().OpenWindow<MsgTipWindow>();
  // The message names the window that the close button is lent to. One tap must close that window
  // and take the button away again.
  Send::SendMsg(SendType::ShowTopClose, "MsgTipWindow");
  Play("tap up/btnClose\n expect open:MsgTipWindow == 0\n expect count:up/btnClose == 0");
}

TEST_F(HudTest, FloatingTextsShowNearTheScreenAndComeBackInTheirOwnColour) {
  Play("set int NQ_TUTORIAL_ID 107\n start");
  ShowTipMgr& tips = ShowTipMgr::Instance();
  // Three tenths of a width outside is too far for a text to be made, while the tenth below is
  // still near enough.
  tips.ShowText(InView({1.3f, 0.5f}), "far");
  EXPECT_EQ(Count("coinCount"), 0);
  const Color red{1, 0, 0, 1};
  tips.ShowText(InView({-0.1f, 0.5f}), "near", 3, red);
  // Keeps hold of the pooled label. The +7 further down appears on this same label, which proves
  // that it was reused and that its red was taken back.
  const Handle<Text> label = Scene::Top().Find<Text>("Pool/coinCount(Clone)/Canvas/Text");
  EXPECT_EQ(label->color, red);
  Play("wait 1.1");
  EXPECT_EQ(Count("coinCount"), 0);
  tips.ShowNumberWithSign(InView({0.5f, 0.5f}), 7);
  EXPECT_EQ(label->GetText(), "+7");
  EXPECT_NE(label->color, red);
}

TEST_F(HudTest, FloatingTextsFromOneSpotMakeAColumnAndLeaveOthersAlone) {
  Play("set int NQ_TUTORIAL_ID 107\n start");
  const Vec3 spot = InView({0.3f, 0.5f});
  const Vec3 aside = InView({0.7f, 0.5f});
  // The one aside comes first, so each of the three that follow could move it by mistake. Both
  // spots have the same height in view.
  for (const Vec3 position : {aside, spot, spot, spot})
    ShowTipMgr::Instance().ShowGain(position, 5);
  Play("wait 0.3");

  std::vector<float> lifts;
  const Node& camera = Camera::Main()->GetNode();
  for (const Node* text : Scene::Top().Find("Pool")->Children()) {
    if (!text->Get<ShowTipTextProxy>()) continue;
    // Measures along the camera's up direction, so the lift is what is seen on the screen,
    // whichever way the camera is tilted.
    lifts.push_back(glm::dot(text->Position() - spot, camera.Up()));
  }
  std::ranges::sort(lifts);
  ASSERT_EQ(lifts.size(), 4);
  // After sorting, the two lowest are the newest text and the one aside, both at 0. The older two
  // must stand above them, each more than 0.7 over the last.
  EXPECT_NEAR(lifts[1], 0, 0.01) << "neither the newest nor the one aside has moved";
  EXPECT_GT(lifts[2] - lifts[1], 0.7);
  EXPECT_GT(lifts[3] - lifts[2], 0.7);
}

TEST_F(HudTest, AmountsOfOneSourceAddUpWhileTheLastIsPoppingUp) {
  Play("set int NQ_TUTORIAL_ID 107\n start");
  ShowTipMgr& tips = ShowTipMgr::Instance();
  const Vec3 spot = InView({0.5f, 0.5f});
  // Only the addresses of these two count. They tell the sources apart although both values are 0.
  const int station = 0;
  const int truck = 0;
  tips.ShowGain(spot, 5, &station);
  Play("wait 0.3");
  // The station's 5 and 7 become one +12. The truck has another source, and the two without a
  // source are not added to each other, which leaves three labels with +7.
  tips.ShowGain(spot, 7, &station);
  tips.ShowGain(spot, 7, &truck);
  tips.ShowGain(spot, 7);
  tips.ShowGain(spot, 7);
  Play("expect labels:+12 == 1\n expect labels:+5 == 0\n expect labels:+7 == 3");
  Play("wait 0.2");
  // Too late to be added: the time runs from the first amount, half a second ago, and not from the
  // last addition. A fourth +7 appears and makes five labels.
  tips.ShowGain(spot, 7, &station);
  Play("expect labels:+12 == 1\n expect labels:+7 == 4\n expect count:coinCount == 5");
}

TEST_F(HudTest, AWorldObjectTellsTapsFromSlipsDragsAndButtons) {
  StartWithIncome();
  const Handle<Node> wall = SpawnYaml("{BoxCollider: {size: [90, 90, 1], isTrigger: true}}");
  wall->SetPose(Camera::Main()->ViewportToWorld({0.5f, 0.5f, -20}),
                Camera::Main()->GetNode().Rotation());
  const Handle<ClickProxy> proxy = wall->Add<ClickProxy>();
  std::string events;
  proxy->OnMouseUpAsButtonEvent.Add(proxy, [&] { events += "up "; });
  proxy->OnConfirmedClick.Add(proxy, [&] { events += "confirmed "; });
  const auto gesture = [&](Vec2 from, float pixels) {
    // Presses, moves and releases, with the pointer let go where the move ended. The short wait
    // lets the game see each step.
    for (const auto& [dx, held] : {std::pair(0.f, true), {pixels, true}, {pixels, false}}) {
      Input::Get().FeedPointer(from + Vec2(dx, 0), held);
      Play("wait 0.05");
    }
    // Hands over the events and empties the string, so that a gesture can't report those of the
    // one before.
    return std::exchange(events, {});
  };
  EXPECT_EQ(gesture({270, 480}, 0), "up confirmed ");
  // A slip of 12 pixels still confirms the click but no longer counts as up on the button. At 100
  // pixels it is a drag and gives neither.
  EXPECT_EQ(gesture({270, 480}, 12), "confirmed ");
  EXPECT_EQ(gesture({270, 480}, 100), "");
  // A still tap low on the screen lands on the buttons there, so the wall behind must hear
  // nothing.
  EXPECT_EQ(gesture({270, 60}, 0), "");
}

TEST_F(HudTest, AnAdButtonShowsTicketsAndTheDailyCap) {
  StartWithIncome();
  // Set before the button is spawned, so its first look already knows the cap of one ad.
  NoAdsMgr::Instance().limitRewardADDic[AdType::Spin] = 1;
  const Handle<Node> button = SpawnYaml(R"(
RewardPlusBtnProxy: {AdType: Spin, txtPlus: left}
children: {Image: {Image: coin_02}, Text: {Text: Free}, txtTime: {Text: ""}, left: {Text: ""}})");
  const Handle<Image> icon = button->Find<Image>("Image");
  EXPECT_EQ(icon->GetSprite(), Sprite::Find("ads_outline"));
  CurrencyMgr::Instance().SetADTicket(1);
  // The button is not reopened, so it has to change its picture by itself when the first ticket
  // comes.
  EXPECT_EQ(icon->GetSprite(), Sprite::Find("ticket_1"));
  EXPECT_FALSE(button->Find("txtTime")->ActiveSelf());

  // One ad of one uses up the day. The time takes the place of the icon, and the label says that
  // none are left.
  NoAdsMgr::Instance().AddRewardPlusCount(AdType::Spin, 1);
  EXPECT_TRUE(button->Find("txtTime")->ActiveSelf());
  EXPECT_FALSE(icon->IsRunning());
  EXPECT_EQ(button->Find<Text>("left")->GetText(), "Free Ads: 0/1");
}

}  // namespace
}  // namespace millrace
