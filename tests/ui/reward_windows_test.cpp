/*
 * Plays the game through scripts and checks what its reward windows pay, by comparing the gold in
 * CurrencyMgr before and after a step with an amount worked out from the current income. The
 * fixture sets up the saved progress, and a test then starts the game, opens a window through its
 * manager or by a message, and presses its buttons. Two kinds of press are used: a scripted tap,
 * and a direct call of the click handler where no frame may pass. The tests of the flying bonus
 * instead sample its position on the screen over time.
 */
#include <map>

#include "economy/currency_mgr.h"
#include "economy/dormant/sign_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/ui/controls/ui_pointer.h"
#include "engine/ui/rect_transform.h"
#include "foundation/messages/send.h"
#include "play/driver/scene_path.h"
#include "support/game_test.h"
#include "ui/hud/main_window.h"
#include "ui/rewards/fly_reward_window.h"
#include "ui/tips/gold_item_window.h"
#include "ui/tips/tip_gift_window.h"

namespace millrace {
namespace {

class RewardWindowsTest : public GameTest {
 protected:
  // The level has to be stored before a test plays "start". It gives floor 1 of factory 1 an
  // output, without which the expected rewards, being multiples of the income, would come to
  // nothing.
  RewardWindowsTest() { Play("include steps/past_tutorial.play\n set int FLOOR_LEVEL_1_1 5"); }

  static double Income() { return FactoryMgr::Instance().FactorysPerSecondIncome(); }
  static TipGift& Gifts() { return TipMgr::Instance().tipGift; }
  static bool Shows(std::string_view path) { return !play::FindAll(path).empty(); }

  // The gold that these script lines bring.
  double Gain(const std::string& lines) {
    // Whatever else is credited while the lines play is counted too, so a test that expects an
    // exact amount must keep other payers out of its script.
    const double before = CurrencyMgr::Instance().Gold();
    Play(lines);
    return CurrencyMgr::Instance().Gold() - before;
  }

  // Opens a gift as the tip column does, and returns the seconds of income that were drawn for it.
  int OpenGift(TipGiftType type) {
    // Drawn from a temporary generator built from the shared one, before the gift makes its own
    // draw. The expected payment holds only if both give the same number, so nothing that draws
    // may be put between here and GetGiftTip.
    const int seconds = Random(Rng()).Range(10, 30);
    // The count is raised here by the caller, not left to the window. The tests then check that
    // closing or replacing a gift lowers it again.
    Gifts().ChangeShowCount(1);
    if (type == TipGiftType::Cash) {
      TipGiftWindow::Instance()->OpenWindow(Gifts().GetGiftTip(type));
    } else {
      GoldItemWindow::Instance()->OpenWindow(Gifts().GetGiftTip(type), 1);
    }
    Play("wait 2.1");
    return seconds;
  }

  // Taps an ad button, and stops in the moment between the ad's end and its reward.
  void WatchUntilJustBeforeTheReward(const std::string& button) {
    // Both waits are needed: before the ad appears the count is also 0, so the second alone would
    // be met at once.
    Play("tap " + button + "\n until count:AdPlaceholder == 1\n until count:AdPlaceholder == 0");
  }
  static void ClickAtOnce(std::string_view button) {
    // Calling the handler runs no frame, so the click lands in the gap between the ad's end and
    // its reward. The button has to exist at this moment, since the result of the search is used
    // unchecked.
    play::FindOne(button).Get<PointerTarget>()->onClick();
  }
};

// A gift pays its drawn seconds times the income times the button's multiple. With 20 seconds
// drawn and an income of 10, OK on the cash gift pays 60, its ad 600, and closing it nothing.
TEST_F(RewardWindowsTest, GiftsPayTheirSecondsOfIncomeAndGoBackToTheirGroup) {
  struct Case {
    TipGiftType type;
    std::string button;
    double multiple;
  };
  const Case cases[] = {{TipGiftType::Cash, "Win_TipGiftWindow/Root/BG/btnOK", 0.3},
                        {TipGiftType::Cash, "Win_TipGiftWindow/Root/BG/btnAD", 3},
                        {TipGiftType::Cash, "Win_TipGiftWindow/Root/BG/btnClose", 0},
                        {TipGiftType::GoldProduct, "Win_GoldItemWindow/Root/btnOK", 3}};
  Play("start");
  for (const Case& gift : cases) {
    OpenGift(gift.type);  // The second takes its place.
    const double expected = OpenGift(gift.type) * Income() * gift.multiple;
    EXPECT_EQ(Gifts().CurShowCount(), 1);
    // The 4 seconds have to cover the ad of the btnAD case as well. The tolerance leaves room for
    // a payment rounded to whole gold.
    EXPECT_NEAR(Gain("tap " + gift.button + "\n wait 4"), expected, 0.51) << gift.button;
    EXPECT_EQ(Gifts().CurShowCount(), 0);
  }
}

TEST_F(RewardWindowsTest, ATapBeforeTheAdReportsDoesNotPayTwice) {
  Play("start\n away 300\n wait 1");
  WatchUntilJustBeforeTheReward("Win_OfflineWindow/Root/BG/btnAD");
  ClickAtOnce("Win_OfflineWindow/Root/BG/btnClose");
  EXPECT_EQ(Gain("wait 1"), 0);
  // The close button has paid the plain 300 seconds, and the ad that had just ended added nothing.
  // At an income of 2 a second the total is 600. It can be compared with the whole balance because
  // no gold came in before.
  EXPECT_NEAR(CurrencyMgr::Instance().Gold(), 300 * Income(), 0.5);

  OpenGift(TipGiftType::Cash);
  WatchUntilJustBeforeTheReward("Win_TipGiftWindow/Root/BG/btnAD");
  // The click pays before Gain takes its first reading, so a gain of 0 means that the finished ad
  // brought no second payment.
  ClickAtOnce("Win_TipGiftWindow/Root/BG/btnOK");
  EXPECT_EQ(Gain("wait 1"), 0);

  // An ad pays the offer that it was watched for, and leaves a newer one open.
  FlyRewardWindow::Instance()->OpenWindow(FlyRewardType::Coin, 700);
  Play("wait 1");
  WatchUntilJustBeforeTheReward("Win_FlyRewardWindow/Root/BG/btnCollect");
  FlyRewardWindow::Instance()->OpenWindow(FlyRewardType::Boost, 0);
  // The 700 belongs to the Coin offer, although the Boost offer had replaced it in the window by
  // the time the reward came.
  EXPECT_EQ(Gain("wait 1\n expect open:FlyRewardWindow == 1"), 700);
  EXPECT_FALSE(FactoryMgr::Instance().BoostOpen());
}

TEST_F(RewardWindowsTest, TheBonusOffersOnlyWhatIsNotRunningAndCountsResearch) {
  Play(R"(set int 11_0_UpgradeLv 3
          set int 12_0_UpgradeLv 1
          set int 13_0_UpgradeLv 10
          set int AD_TICKET 3
          start)");
  // Asks for a bonus again until the wanted look turns up, as a request may bring another one. If
  // that look is already showing, no message is sent. The limit of 100 keeps a look that is never
  // offered from hanging the test, and the count check in the script then makes sure that a single
  // look is active.
  const auto catchBonus = [this](const std::string& look) {
    for (int tries = 0; tries < 100 && !Shows("fly/" + look); ++tries) {
      Send::SendMsg(SendType::ShowFlyReward);
    }
    Play("expect count:FlyReward/Button/fly/* == 1\n wait 2\n tap FlyReward/Button\n wait 0.5");
  };

  catchBonus("Bonus_2");
  Play(R"-(expect "text:Text (1)" == "SPEED UP YOUR WORLD FOR 4.5 MIN!"
           expect text:btnBoost == 4.5m
           tap btnBoost
           wait 0.5)-");
  EXPECT_TRUE(FactoryMgr::Instance().BoostOpen());

  catchBonus("Bonus_1");
  Play(R"-(expect "text:Text (1)" == "AUTO COLLECT IN ALL WORLD FOR 13 MIN!"
           tap btnAutoCollect
           wait 0.5)-");
  EXPECT_TRUE(FactoryMgr::Instance().AutoCollect());

  // The boost and the auto collect are both running now, so the third look has to come up on each
  // request. One request could show it by chance, hence twenty.
  for (int i = 0; i < 20; ++i) {
    Send::SendMsg(SendType::ShowFlyReward);
    EXPECT_TRUE(Shows("fly/Bonus_3"));
  }
  catchBonus("Bonus_3");
  const double before = CurrencyMgr::Instance().Gold();
  // A ticket takes the place of the ad, so the gold is there when the handler returns. Reading it
  // without a frame in between keeps other earnings out of the difference.
  ClickAtOnce("Win_FlyRewardWindow/Root/BG/btnCollect");
  // Tripled by the research, and halved while the speed boost runs.
  EXPECT_NEAR(CurrencyMgr::Instance().Gold() - before, Income() * 450, 0.51);
  // Three offers were claimed, at one ticket each.
  Play("expect pref:AD_TICKET == 0");
}

TEST_F(RewardWindowsTest, TheBonusKeepsOneCourseInViewAfterTheMainWindowReopens) {
  Play("resize 540x1260\n start\n until count:FlyReward == 1 61\n wait 4");
  WindowMgr::Instance().CloseWindow<MainWindow>();
  WindowMgr::Instance().OpenWindow<MainWindow>();
  // Counted from the reopening, 6.2 seconds falls just inside the first rest.
  Play("wait 6.2");

  // It rests from the sixth second to the ninth, and so on every seven.
  const RectTransform& balloon = *play::FindOne("FlyReward/Button").Get<RectTransform>();
  const Node& bonus = play::FindOne("FlyReward");
  // Zero stands in for the rest before the first, so the first one must also lie more than 1 unit
  // from the origin.
  Vec3 last = kZero;
  for (int crossing = 0; crossing < 4; ++crossing) {
    const Vec3 rest = bonus.Position();
    EXPECT_GT(Distance(rest, last), 1);
    EXPECT_GE(balloon.ScreenRect().min.x, 0);
    EXPECT_LE(balloon.ScreenRect().max.x, 540);
    // From 6.2 seconds this leads to 8.8, still within the same rest. The 4.4 that follow lead to
    // 13.2, just inside the next one, as 2.6 + 4.4 makes the full seven. After the fourth round
    // 34.2 seconds have gone by and the bonus has left, so its node must not be read any more.
    Play("wait 2.6");
    EXPECT_EQ(bonus.Position(), rest);
    Play("wait 4.4");
    last = rest;
  }
  Play("expect count:FlyReward == 0");
}

TEST_F(RewardWindowsTest, TheBonusFliesInTheTopHalfAndRestsClearOfTheSideButtons) {
  // At the design size a unit is a pixel, and the buttons down each side reach 124 in.
  Play("resize 750x1334\n start\n until count:FlyReward == 1 61");
  const RectTransform& balloon = *play::FindOne("FlyReward/Button").Get<RectTransform>();
  const Node& bonus = play::FindOne("FlyReward");
  float lowest = 1334;
  int restingFrames = 0;
  Vec3 last = bonus.Position();
  for (int frame = 0; frame < 290; ++frame) {  // Until just before it flies away.
    Play("wait 0.1");
    const Rect seen = balloon.ScreenRect();
    // Screen y grows upwards, so the smallest lower edge is the lowest point of the whole flight.
    // It has to stay above 1334 / 2 = 667.
    lowest = std::min(lowest, seen.min.y);
    // The same position in two samples means that it rests. The side margins are checked just
    // then, because in flight it may pass over the buttons.
    if (bonus.Position() == last) {
      ++restingFrames;
      EXPECT_GE(seen.min.x, 124);
      EXPECT_LE(seen.max.x, 750 - 124);
    }
    last = bonus.Position();
  }
  EXPECT_GT(restingFrames, 50);
  EXPECT_GT(lowest, 1334 / 2);
}

TEST_F(RewardWindowsTest, AShortPressJustBesideTheDriftingBalloonCatchesIt) {
  // At the design size a unit is a pixel.
  Play("resize 750x1334\n start\n until count:FlyReward == 1 61\n wait 2");
  const Node& button = play::FindOne("FlyReward/Button");
  const RectTransform& balloon = *button.Get<RectTransform>();
  // Beside the edge that it leaves behind, while it drifts at 90 pixels a second or more, clear of
  // the cards in the world that it passes behind.
  const auto chance = [&](float heading) -> std::optional<Vec2> {
    const Rect seen = balloon.ScreenRect();
    const Vec2 point{heading > 0 ? seen.min.x - 12 : seen.max.x + 12, seen.Center().y};
    const std::vector<UiHit> hits = UiPointer::RaycastAll(point);
    // At 0.0167 seconds a frame, 1.5 pixels a frame are about 90 a second. The button must also be
    // the front hit, or the press would go to something that covers it.
    if (std::abs(heading) < 1.5f || hits.empty() || hits.front().node != &button) return {};
    return point;
  };
  std::optional<Vec2> point;
  float heading = 0;
  // Up to 1200 frames, about 20 seconds, to find a moment that suits.
  for (int frame = 0; frame < 1200 && !point; ++frame) {
    const float last = balloon.ScreenRect().min.x;
    Play("wait 0.0167");
    heading = balloon.ScreenRect().min.x - last;
    point = chance(heading);
  }
  ASSERT_TRUE(point) << "it never drifted in the open";

  // Held as long as a slow click.
  Input::Get().FeedPointer(*point, true);
  Play("wait 0.3");
  const Rect left = balloon.ScreenRect();
  // At 90 pixels a second the balloon covers about 27 in 0.3 seconds. With the 12 at the start the
  // pointer is now some 39 away, yet the release must still count as a click.
  EXPECT_GT(heading > 0 ? left.min.x - point->x : point->x - left.max.x, 30) << "it has gone on";
  Input::Get().FeedPointer(*point, false);
  Play("wait 0.1\n expect open:FlyRewardWindow == 1\n expect count:FlyReward == 0");
}

TEST_F(RewardWindowsTest, AHintLeadsToItsWindow) {
  const std::map<TipGuideType, std::string> destinations = {
      {TipGuideType::Research, "UpgradeWindow"},
      {TipGuideType::Shop, "ShopWindow"},
      {TipGuideType::Spin, "SpinWindow"}};
  Play("start");
  TipGuide& hints = TipMgr::Instance().tipGuide;
  for (const RefTipGuide& row : RefTipGuide::Rows()) {
    TipGuideInfo hint(hints, row);
    hint.Use();
    Play("wait 0.5\n tap BtnInformation\n wait 0.3");
    EXPECT_EQ(hint.ShowCount(), 1);
    // The print command ends its output with a line break, so the expected text needs one as well.
    EXPECT_EQ(Play("print text:Win_TipGuideWindow/Root/BG/txtDesc"), row.Desc + "\n");

    const auto destination = destinations.find(row.TipGuideType);
    const bool leadsOn = destination != destinations.end();
    EXPECT_EQ(Play("print text:Win_TipGuideWindow/Root/BG/btnOK"), leadsOn ? "GO\n" : "OK\n");
    Play("tap Win_TipGuideWindow/Root/BG/btnOK\n expect open:TipGuideWindow == 0");
    EXPECT_EQ(hints.CurShowCount(), 0);
    // A hint whose type is not in the map has an OK button that just closes it, so there is no
    // window to check or to close.
    if (!leadsOn) continue;
    EXPECT_TRUE(WindowMgr::Instance().IsOpen(destination->second));
    WindowMgr::Instance().CloseWindow(destination->second);
  }
}

TEST_F(RewardWindowsTest, TheCalendarPaysTheDayThatIsDue) {
  Play("start");
  for (const int day : {1, 2, 3}) RefSign::Store(day, {{}, day, RewardType::Coin, 100 * day});
  SignMgr::Instance().Init();
  WindowMgr::Instance().OpenWindow("SignWindow");
  // Of the three days stored, day 1 is due and the other two show a lock. Tapping a lock must pay
  // nothing: had day 2 paid, the gain would be 100 + 200 = 300.
  EXPECT_EQ(Gain(R"(wait 0.3
                    expect text:txtDay#2 == "Day 2"
                    expect count:dayPrefab/btnLock == 2
                    tap dayPrefab/btnLock
                    tap dayPrefab/btnCanGet
                    expect count:dayPrefab/btnCanGet == 0
                    expect count:dayPrefab/imgGet == 1
                    tap Win_SignWindow/btnClose
                    expect open:SignWindow == 0)"),
            100);
}

}  // namespace
}  // namespace millrace
