/*
 * Restarts progress, either on a TryResetWorld message or when play starts with a saved world id
 * above 104. Init must run before StartBattle, as it reads that id and sets the flag which
 * StartBattle tests.
 */
#include "economy/reset_world_mgr.h"

#include "economy/achievements/achievement_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "foundation/messages/send.h"
#include "foundation/shell.h"

namespace millrace {

namespace {

constexpr int kLastPlayableWorldID = 104;

}  // namespace

void ResetWorldMgr::Init() {
  resetWorldLevel_.LoadUpTo();
  isReset_ = LocalSave::GetInt(FactoryMgr::CUR_WORLD_ID_KEY) > kLastPlayableWorldID;
  if (isReset_) CurrencyMgr::Instance().SetGold(0);
  Send::RegisterMsg(SendType::TryResetWorld, this, &ResetWorldMgr::Reset);
}

void ResetWorldMgr::StartBattle() {
  if (isReset_) {
    Reset();
  } else {
    // Without a pending reset, FactoryMgr checks whether the present world is finished.
    FactoryMgr::Instance().CheckAllComplete();
  }
}

void ResetWorldMgr::Reset() {
  shell::OpenGameClearWindow();
  // Cleared here so that the next StartBattle does not reset again.
  isReset_ = false;
  resetWorldLevel_.Set(ResetWorldLevel() + 1);
  Send::SendMsg(SendType::ResetWorldLevelChange);

  CurrencyMgr::Instance().SetGold(0);
  CEOMgr::Instance().Reset();
  UpgradeMgr::Instance().Reset();
  AchievementMgr::Instance().Reset();
  FactoryMgr::Instance().Reset();
  // Last, because new missions take their targets from the income.
  MissionMgr::Instance().Reset();
}

}  // namespace millrace
