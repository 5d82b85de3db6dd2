/*
 * Records a change of state, closes the windows of every state's group and then opens those of the
 * new one. Entering Main also starts the game loop, after its windows are open.
 */
#include "app/game_state_mgr.h"

#include "app/battle_mgr.h"
#include "engine/core/log.h"
#include "ui/hud/loading_window.h"
#include "ui/hud/main_window.h"
#include "ui/hud/top_data_window.h"

namespace millrace {

void GameStateMgr::SwitchState(GameState state) {
  if (state == curState_) Log::Error("The Same State, Please Check Code");
  // Both fields change before any window does, so code run by the closing and opening already sees
  // the new state. Switching to the current state leaves the two equal.
  preState_ = std::exchange(curState_, state);

  WindowMgr& windows = WindowMgr::Instance();
  for (const GameState group : EnumMembers<GameState>()) {
    windows.CloseGroupWindow(static_cast<int>(group));
  }
  switch (state) {
    case GameState::None:
      break;
    case GameState::Loading:
      windows.OpenWindow<LoadingWindow>();
      break;
    case GameState::Main:
      windows.OpenWindow<MainWindow>();
      windows.OpenWindow<TopDataWindow>();
      BattleMgr::Instance().StartBattle();
      break;
    case GameState::Battle:
      windows.OpenWindow("BattleWindow");
      break;
    case GameState::GameOver:
      windows.OpenWindow("GameOverWindow");
      break;
    default:
      Log::Error("Undefined:{}", EnumName(state));
  }
}

}  // namespace millrace
