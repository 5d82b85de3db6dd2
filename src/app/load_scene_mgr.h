#pragma once

#include <string>

#include "app/game_state_mgr.h"
#include "engine/core/task.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Adds a scene of "Scenes/" behind the loading window, then goes on to another state.
class LoadSceneMgr : public Singleton<LoadSceneMgr> {
 public:
  // With `syn` before it returns; else after a frame, so that the loading window is seen.
  void LoadScene(std::string sceneName, GameState nextState, bool syn);

 private:
  static void LoadSceneSyn(const std::string& sceneName, GameState nextState);
  Task LoadSceneAsyn(std::string sceneName, GameState nextState);
};

}  // namespace millrace
