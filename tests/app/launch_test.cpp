/*
 * Drives the game with short scripts and checks its launch and scene changes: the order of
 * messages on leaving and returning, the state left by a failed start, and the windows shown
 * during a load. Listeners registered between scripts observe or disturb what the next one does.
 */
#include "app/battle_mgr.h"
#include "app/game_state_mgr.h"
#include "app/load_scene_mgr.h"
#include "economy/offline_mgr.h"
#include "engine/resources/resources.h"
#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"
#include "support/game_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using LaunchTest = GameTest;

TEST_F(LaunchTest, LeavingRecordsTheTimeAndThenSavesAndReturningIsAnnounced) {
  Play("set int NQ_TUTORIAL_ID 107\n start\n wait 5");
  const std::string atStart = LocalSave::GetString(OfflineMgr::OFFLINE_DATE_KEY);
  Tracked listener;
  std::vector<std::string> heard;
  Send::RegisterMsg(SendType::SaveGame, &listener, [&](const Payload&) {
    // Checked inside the listener, this proves that the new time is already stored when the save
    // message goes out, and not merely by the end.
    EXPECT_NE(LocalSave::GetString(OfflineMgr::OFFLINE_DATE_KEY), atStart);
    heard.push_back("save");
  });
  Send::RegisterMsg(SendType::FocusOn, &listener, [&](const Payload&) { heard.push_back("back"); });
  Play("away 10\n restart");
  // Going away saves and coming back is announced; the restart then adds the second save.
  EXPECT_THAT(heard, ElementsAre("save", "back", "save"));
}

TEST_F(LaunchTest, AThrowDuringStartUpKeepsTheGameLoopClosed) {
  Play("set int NQ_TUTORIAL_ID 107");
  Tracked listener;
  Send::RegisterMsg(SendType::LangChange, &listener,
                    [](const Payload&) { throw std::runtime_error("broken manager"); });
  // The exception must reach the caller and also be logged exactly once, while battle and game
  // state stay where they were before play.
  EXPECT_ANY_THROW(Play("start"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("broken manager")));
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
  EXPECT_EQ(GameStateMgr::Instance().CurState(), GameState::Loading);
}

TEST_F(LaunchTest, AnotherSceneLoadsBehindTheTitle) {
  Play("set int NQ_TUTORIAL_ID 107\n start");
  Resources::Provide("Scenes/Annex.yaml", "children: {Annex: {}}");
  LoadSceneMgr::Instance().LoadScene("Annex", GameState::Main, false);
  // The first two checks come before any waiting, so the loading window must already be open when
  // LoadScene returns.
  Play(R"(expect open:LoadingWindow == 1
          expect open:MainWindow == 0
          until open:MainWindow == 1 1
          expect open:LoadingWindow == 0
          expect count:Annex == 1)");
}

}  // namespace
}  // namespace millrace
