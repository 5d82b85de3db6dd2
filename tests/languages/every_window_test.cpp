// Walks through every window of a game in full swing, in every language and on every shape of
// screen. With MILLRACE_SHOTS set to a folder, it also leaves a picture of each there.

#include <regex>
#include <set>

#include "app/notice.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/dormant/sign_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/graphics/text.h"
#include "foundation/shell.h"
#include "foundation/text/language_mgr.h"
#include "foundation/util.h"
#include "languages/screen_check.h"
#include "languages/used_keys.h"
#include "platform/standins/ad_placeholder.h"
#include "play/driver/scene_path.h"
#include "support/game_test.h"
#include "ui/ceos/ceo_upgrade_window.h"
#include "ui/floors/new_floor_window.h"
#include "ui/floors/reset_floor_window.h"
#include "ui/goals/achievement_window.h"
#include "ui/rewards/fly_reward_window.h"
#include "ui/rewards/offline_window.h"
#include "ui/tips/gold_item_window.h"
#include "ui/tips/tip_gift_window.h"
#include "ui/tips/tip_guide_window.h"

namespace millrace {
namespace {

// Script lines. The tall phone has a notch and a home bar.
constexpr const char* kScreens[] = {"resize 540x1260\n safearea 0 66 0 48", "resize 768x1024",
                                    "resize 540x960"};

// These have no words, or none that are translated.
const std::set<std::string> kWordless = {"BattleWindow", "CheatWindow",   "GameOverWindow",
                                         "GuideWindow",  "LoadingWindow", "PauseWindow"};

// Each visit opens a window, and Inspect tries it in Russian for leftover words, then in all
// languages on all screens for misfits. Faults gather in `check_` and window names in `seen_`, and
// both are judged only after the walk, so one run reports everything.
class EveryWindowTest : public GameTest {
 protected:
  // The levels are set ahead of `start`, so that the game comes up with them.
  EveryWindowTest() {
    Play(R"(include steps/open_park.play
            set int 1_1_UpgradeLv 12
            set int 11_0_UpgradeLv 9
            set int 12_0_UpgradeLv 9
            start
            wait 2)");
  }

  static WindowMgr& Windows() { return WindowMgr::Instance(); }
  static FloorInfo* Floor(int id) {
    return FactoryMgr::Instance().GetCurrentFactory()->GetFloorInfoFromLocalID(id);
  }
  static void Speak(SystemLanguage language) { LanguageMgr::Instance().SetCurLang(language); }

  // Checks what is on the screen now, and the further pages of a list.
  void Inspect(const std::string& view) {
    // Gives an opening window time to settle before anything is measured.
    Play("wait 0.5");
    // Takes in all open windows, not just the front one, so a window that lies beneath another
    // counts as seen too.
    seen_.insert(Windows().OpenList().begin(), Windows().OpenList().end());
    ExpectTranslatedAtOnce();
    ExpectToFit(view);
    // Leftover words need no second search on the further pages, since that search covers labels
    // wherever they are scrolled. Fit does depend on the position. Lists with nothing to scroll
    // are passed over.
    for (ScrollArea* list : Scene::Top().GetAllInChildren<ScrollArea>()) {
      if (!list->GetNode().ActiveInHierarchy() || list->Range() <= 0) continue;
      for (const float position : {0.5f, 0.f}) {
        list->SetVerticalNormalizedPosition(position);
        // The position is part of the name, so that the picture of one page does not replace that
        // of another.
        ExpectToFit(fmt::format("{}-{}", view, position));
      }
    }
  }

  // Inspects the window that is in front, and closes it.
  void Visit(const std::string& variant = {}) {
    // Needs at least one open window. The name is copied, as closing the window changes the list
    // that it comes from.
    const std::string window = Windows().OpenList().back();
    Inspect(window + variant);
    Windows().CloseWindow(window);
    // Lets the window finish closing before the next one opens.
    Play("wait 0.4");
  }
  void VisitPlain(std::string_view window) {
    Windows().OpenWindow(window);
    Visit();
  }

  // Adds one failure for each fault, without stopping at the first.
  void ExpectNoFaults() const {
    for (const auto& [fault, detail] : check_.Faults()) ADD_FAILURE() << fault << ":" << detail;
  }
  // Compares the walk with the window files: "ui/Win_ShopWindow.yaml" demands that "ShopWindow"
  // was seen. A new window therefore fails the test until it is visited here or listed in
  // kWordless.
  void ExpectAllWindowsSeen() const {
    const std::regex windowFile("ui/Win_(.*)\\.yaml");
    for (const std::string& file : Resources::List("ui")) {
      std::smatch name;
      if (!std::regex_match(file, name, windowFile) || kWordless.contains(name[1])) continue;
      EXPECT_TRUE(seen_.contains(name[1])) << name[1] << " is not part of the walk";
    }
  }

  void VisitHouse() {
    Play("include steps/open_house.play");
    // The first page is inspected with the window left open; the tap then turns to the second,
    // which Visit inspects and closes.
    Inspect("Workers");
    Play("tap pageBtnRoot/pageBtn_2_inactive");
    Visit();
  }

  // The window is filled anew for each floor, and the floor's number keeps the views apart.
  void VisitFloorWindows() {
    for (int id = 1; id <= FloorInfo::MAX_FLOOR_COUNT; ++id) {
      Windows().OpenWindow<NewFloorWindow>()->SetData(Floor(id));
      Visit(std::to_string(id));
    }
    Windows().OpenWindow<ResetFloorWindow>()->SetData(Floor(1));
    Visit();
  }

  void VisitLists() {
    Windows().OpenWindow("UpgradeWindow");
    Inspect("CommonResearch");
    Play("tap BG/btnEpic");
    Visit();

    Windows().OpenWindow("CEOWindow");
    Inspect("NoCEOs");
    // The window stays open while everyone is hired, so the same window is seen first with nobody
    // and then with the full list.
    for (CEOInfo& ceo : CEOMgr::Instance().InfoList()) CEOMgr::Instance().HireCEO(ceo);
    Visit();
    for (CEOInfo& ceo : CEOMgr::Instance().InfoList()) {
      Windows().OpenWindow<CEOUpgradeWindow>()->SetData(ceo);
      Visit(ceo.GetCEOIcon());
    }

    const auto awards = Windows().OpenWindow<AchievementWindow>();
    Inspect("Awards");
    // Brings up the completion display over the list, which is then inspected as a second view.
    awards->ShowComplete(1.25f);
    Visit();
  }

  // A mission shows only when its turn has come, so each wording is put into the first row.
  void VisitMissions() {
    Windows().OpenWindow("MissionWindow");
    Inspect("Missions");
    std::set<std::string> wordings;
    for (const RefMission& row : RefMission::Rows()) {
      // Rows that share a wording are tried once. The size of the set numbers the views, so the
      // third distinct wording is "Mission3".
      if (!wordings.insert(row.Desc).second) continue;
      // Two arguments are passed for each wording, enough for placeholders {0} and {1}.
      Util::SetTextFormat(play::FindOne("mission/BG/Text").Get<Text>(), row.Desc, 10, 10);
      Inspect(fmt::format("Mission{}", wordings.size()));
    }
    Windows().CloseWindow("MissionWindow");
  }

  void VisitRewards() {
    using enum FlyRewardType;
    // One window serves all three types, so the type's number goes into the view's name.
    for (const FlyRewardType type : {Coin, Boost, AutoCollect}) {
      FlyRewardWindow::Instance()->OpenWindow(type, 123'456);
      Visit(std::to_string(static_cast<int>(type)));
    }
    OfflineWindow::Instance()->OpenWindow(3600);
    Visit();

    TipGift& gifts = TipMgr::Instance().tipGift;
    gifts.ChangeShowCount(2);
    TipGiftWindow::Instance()->OpenWindow(gifts.GetGiftTip(TipGiftType::Cash));
    Play("wait 2");
    Visit();
    GoldItemWindow::Instance()->OpenWindow(gifts.GetGiftTip(TipGiftType::GoldProduct), 1);
    Play("wait 2");
    Visit();

    // The rows must be in place before Init. The three days get rewards of 100, 200 and 300.
    for (const int day : {1, 2, 3}) RefSign::Store(day, {{}, day, RewardType::Coin, 100 * day});
    SignMgr::Instance().Init();
    VisitPlain("SignWindow");
  }

  void VisitHints() {
    for (const RefTipGuide& row : RefTipGuide::Rows()) {
      // The window gets a pointer to `hint`, which lives for one pass of the loop, so Visit has to
      // close the window before the pass ends.
      TipGuideInfo hint(TipMgr::Instance().tipGuide, row);
      TipGuideWindow::Instance()->SetData(&hint);
      Windows().OpenWindow<TipGuideWindow>();
      Visit(row.IconStr);
    }
  }

  // These lie outside the list of windows, so they are inspected but not closed through WindowMgr.
  void VisitOverlays() {
    shell::ShowMsgTip("Thank you for your rating!");
    Inspect("Toast");
    shell::ShowZQMsgTip("Please wait AD count reset!");
    Inspect("AdToast");
    const auto ad = Veltro::AdPlaceholder::Show(60, true, {});
    Inspect("Ad");
    // Taken away by hand, or it would still cover the views that follow.
    ad->GetNode().Destroy();
    Spawn("SDKBundle/ConsentForm");
    Inspect("Consent");
    // Raises a notice for each text that the store's sources use, then inspects them together.
    for (const auto& [key, file] : UsedKeys()) {
      if (file.starts_with("src/engine/store/")) ShowNotice(key + "\n1");
    }
    Inspect("Notices");
  }

 private:
  // Russian has no Latin letters, so any that follow no digit ("15m", "1.2K") are a text left over.
  void ExpectTranslatedAtOnce() {
    Speak(SystemLanguage::Russian);
    check_.FindLatinWords();
  }

  // Leaves the game in English on the last screen, 540x960, which is also the screen that the
  // pictures show. Without MILLRACE_SHOTS no picture is taken.
  void ExpectToFit(const std::string& view) {
    for (const char* screen : kScreens) {
      Play(screen);
      for (const Language& language : kLanguages) {
        Speak(language.id);
        // A short wait lets the labels be laid out in the new language before they are measured.
        Play("wait 0.02");
        check_.FindMisfits(language.tag);
      }
    }
    if (const char* folder = std::getenv("MILLRACE_SHOTS")) Photograph(folder, view);
    Speak(SystemLanguage::English);
  }

  // Only five languages are pictured, though all are checked. The language's tag leads the file
  // name, so views in one language sort together.
  void Photograph(std::string_view folder, std::string_view view) {
    using enum SystemLanguage;
    for (const SystemLanguage language : {English, German, Russian, Japanese, Thai}) {
      Speak(language);
      Play(fmt::format("wait 0.02\n shot \"{}/{}-{}.png\"", folder,
                       kLanguages[LanguageIndex(language)].tag, view));
    }
  }

  ScreenCheck check_;
  std::set<std::string> seen_;
};

// The bare world comes first, before any window covers it.
TEST_F(EveryWindowTest, SpeaksEveryLanguageAndFitsEveryScreen) {
  Inspect("World");
  VisitHouse();
  VisitFloorWindows();
  VisitLists();
  VisitMissions();
  VisitRewards();
  VisitHints();
  Windows().OpenWindow("ShopWindow");
  Inspect("Shop");
  // Closed with its own button, where other visits call CloseWindow.
  Play("tap up/btnClose");
  for (const char* window :
       {"SpinWindow", "SettingWindow", "LanguageWindow", "RateWindow", "GameClearWindow"}) {
    VisitPlain(window);
  }
  VisitPlain("FactoryUpgradeWindow");
  VisitOverlays();

  // The checks come last because an unfinished walk would report windows as missing.
  ExpectNoFaults();
  ExpectAllWindowsSeen();
}

}  // namespace
}  // namespace millrace
