#pragma once

#include "foundation/singletons/singleton.h"

namespace millrace {

enum class BattleState { Wait, Game, Pause, WaitRevive, GameOver };

// The gate of the game loop, which runs only in the state Game.
class BattleMgr : public Singleton<BattleMgr> {
 public:
  // Pays for the time away, resets a finished world, and opens the gate.
  void StartBattle();

  BattleState state = BattleState::Wait;
};

}  // namespace millrace
