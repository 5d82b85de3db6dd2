#pragma once

#include "engine/core/names.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Each state's number is also a window group.
BOOST_DEFINE_ENUM_CLASS(GameState, None, Loading, Main, Battle, GameOver)

// Decides which windows make up the screen.
class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  // Closes the window groups of all states and opens the windows of the new one. A switch to the
  // current state is logged, and carried out all the same.
  void SwitchState(GameState state);

  GameState CurState() const { return curState_; }
  GameState PreState() const { return preState_; }

 private:
  GameState curState_ = GameState::None;
  GameState preState_ = GameState::None;
};

}  // namespace millrace
