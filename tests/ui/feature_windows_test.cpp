/*
 * Drives the spin, upgrade, CEO and shop windows through play scripts and compares what they show
 * with what is saved or paid. The fixture prepares three floors, each test adds its settings and
 * then starts the game. Some steps reach past the script into a window or manager, to change
 * something while an ad is running or to measure boxes in the middle of a drag.
 */
#include "economy/ceos/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/spin_mgr.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/graphics/graphic.h"
#include "play/driver/scene_path.h"
#include "support/game_test.h"
#include "ui/ceos/ceo_upgrade_window.h"
#include "ui/shop/shop_window.h"
#include "ui/spin/spin_window.h"

namespace millrace {
namespace {

class FeatureWindowsTest : public GameTest {
 protected:
  FeatureWindowsTest() { Play("include steps/three_floors.play"); }

  // Takes the slot whose up direction points highest. Its place among the children serves as the
  // index into InfoList, so both must keep the same order. An up.x close to 0 shows that the wheel
  // stopped on the middle of a slot and not between two.
  static const SpinInfo& SlotUnderThePointer() {
    const auto slots = SpinWindow::Instance()->GetNode().Require("Root/BG/spinBg")->Children();
    const auto top = std::ranges::max_element(slots, {}, [](Node* slot) { return slot->Up().y; });
    EXPECT_NEAR((*top)->Up().x, 0, 0.001);
    return SpinMgr::Instance().InfoList()[top - slots.begin()];
  }
};

TEST_F(FeatureWindowsTest, TheWheelPaysExactlyTheSlotThatStopsUnderThePointer) {
  Play("set int AD_TICKET 6\n start\n tap Top/btnSpin\n wait 0.4");
  const CurrencyMgr& purse = CurrencyMgr::Instance();
  // Six tickets give six spins. The second tap of each pair falls while the wheel turns and must
  // not spend another ticket.
  while (purse.ADTicket() > 0) {
    const double gold = purse.Gold();
    const double diamonds = purse.Diamond();
    const int tickets = purse.ADTicket();
    Play("repeat 2 tap BG/btnHire\n wait 3.1");
    // This has to be an ASSERT: if a spin took no ticket, the loop would otherwise never end.
    ASSERT_EQ(purse.ADTicket(), tickets - 1);
    const SpinInfo& slot = SlotUnderThePointer();
    const bool isGold = slot.refSpin.RewardType == RewardType::Coin;
    // Gold is rounded before it is paid, so the expected value is rounded too. A slot of another
    // type than Coin is expected to pay diamonds and leave the gold alone.
    EXPECT_EQ(purse.Gold(), gold + (isGold ? std::round(slot.GetRewardValue()) : 0));
    EXPECT_EQ(purse.Diamond(), diamonds + (isGold ? 0 : slot.GetRewardValue()));
  }
}

TEST_F(FeatureWindowsTest, ALateRewardGoesToTheLineThatWasTappedAndPassesNoMaximum) {
  Play(R"(set int 1_1_UpgradeLv 1
          set int CEOLv_1 4
          set string Diamond 0
          start
          wait 1
          tap Bottom/btnUpgrade
          wait 0.4
          tap Btns/btnAds
          wait 0.5)");
  const Handle<BaseWindow> research = WindowMgr::Instance().GetWindow("UpgradeWindow");
  // Scrolls the list while the ad runs. The check on txtName below shows that the first line has
  // come to stand for another upgrade, yet the level of the tapped one must go from 1 to 2.
  research->GetNode().Require("Root/BG/Common/panel/upgrades")->SetLocalPosition({0, 900, 0});
  Play(R"(wait 4
          expect text:upgrade/BG/txtName != "Sharper Blades"
          expect pref:1_1_UpgradeLv == 2
          tap Win_UpgradeWindow/Root/BG/btnClose
          wait 0.4
          tap BtnCeo
          wait 0.4
          tap btnAD
          wait 0.5)");
  // Takes CEO 1 from 4 to the last level, 5, while his ad is still running. The ad is counted, but
  // its reward must not make the level 6.
  CEOMgr::Instance().GetInfo(1)->Upgrade(true);
  Play(R"(wait 4
          expect pref:PLAYER_AD_COUNT == 2
          expect pref:CEOLv_1 == 5
          expect count:btnAD == 0
          expect count:CEO/BG/btnCollect == 0)");
}

TEST_F(FeatureWindowsTest, TheWindowOfOneCEOShowsTheSkillsAndSellsLevelsUpToTheLast) {
  Play("set int CEOLv_1 4\n set int CEOLv_2 1\n set string Diamond 100\n start");
  const auto window = WindowMgr::Instance().OpenWindow<CEOUpgradeWindow>();
  // The same window shows CEO 2 and then CEO 1. The whole text is compared each time, so a skill
  // line left over from the first would fail the second.
  window->SetData(*CEOMgr::Instance().GetInfo(2));
  EXPECT_EQ(Play("print \"text:BG/Text (2)\""), "Early upgrade cost -4%\n");
  window->SetData(*CEOMgr::Instance().GetInfo(1));
  // One level costs 12 of the 100 diamonds and reaches the last, so the second tap must leave 88.
  Play(R"(wait 0.4
          repeat 2 tap BG/btnHire
          expect pref:Diamond == 88
          expect text:btnHire/txtCount == Max)");
  EXPECT_EQ(Play("print \"text:BG/Text (2)\""), "Profit +25%\nOffline time +50 min\n");
}

// The list scrolls under the awning, also by the stretch of a drag where it fits the screen, and
// none of it may show in the gaps between the scallops.
TEST_F(FeatureWindowsTest, TheShopsListEndsAtTheLowestEdgeOfItsAwning) {
  Play("start\n tap Bottom/btnShop\n wait 0.4");
  Node& window = ShopWindow::Instance()->GetNode();
  ScrollArea& list = *window.Require<ScrollArea>("Root/Scroll");
  for (const char* screen : {"540x960", "540x1170", "768x1024"}) {
    Play(std::string("resize ") + screen + "\n wait 0.5");
    // Screen y grows upwards, so the smallest min.y of the stripes is the lowest scallop. Infinity
    // lets the first stripe set it.
    float awningEdge = INFINITY;
    play::ForEachActive(*window.Require("Root/Awning"), [&](const Node& stripe) {
      if (stripe.Get<Graphic>()) {
        awningEdge = std::min(awningEdge, stripe.Get<RectTransform>()->ScreenRect().min.y);
      }
    });
    const Rect clip = RectTransform::Of(list.GetNode()).ScreenRect();
    const Vec2 grip = clip.Center();
    // The drag stays open through the three moves, because letting go would end the stretch that
    // is to be measured. Each move is counted from the grip, not from the last one.
    list.BeginDrag(grip);
    int cut = 0;
    for (const int percent : {10, 30, 60}) {
      list.Drag(grip + Vec2(0, percent / 100.f * clip.Size().y));
      Play("wait 0.02");
      play::ForEachActive(list.Content()->GetNode(), [&](const Node& node) {
        if (!node.Get<Graphic>()) return;
        const Rect box = node.Get<RectTransform>()->ScreenRect();
        // A box that lies wholly above the clip is not drawn. For the others only the part up to
        // the clip's top can show, hence the smaller of the two edges.
        if (box.min.y >= clip.max.y) return;
        cut += box.max.y > clip.max.y;
        EXPECT_LE(std::min(box.max.y, clip.max.y), awningEdge + 0.01f)
            << screen << " moved by " << percent << "%: " << node.Path();
      });
    }
    list.EndDrag();
    // Without a box that crosses the clip's top the check above would prove nothing.
    EXPECT_GT(cut, 0) << screen << ": nothing went under the awning";
  }
}

}  // namespace
}  // namespace millrace
