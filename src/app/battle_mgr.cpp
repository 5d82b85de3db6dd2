/*
 * Settles the absence and the world's reset before the game loop may tick.
 */
#include "app/battle_mgr.h"

#include "economy/offline_mgr.h"
#include "economy/reset_world_mgr.h"

namespace millrace {

void BattleMgr::StartBattle() {
  OfflineMgr::Instance().OnPause(false);
  ResetWorldMgr::Instance().StartBattle();
  state = BattleState::Game;
}

}  // namespace millrace
