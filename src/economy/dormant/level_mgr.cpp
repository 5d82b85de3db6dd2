/*
 * Saves the current level and the highest unlocked one, and announces each when it is set.
 * Completing the current level enters the next and unlocks it.
 */
#include "economy/dormant/level_mgr.h"

#include "foundation/messages/send.h"

namespace millrace {

void LevelMgr::Init() {
  currentLevel_.LoadUpTo();
  maxUnlockedLevel_.LoadUpTo();
}

void LevelMgr::SetCurrentLevel(int level) {
  currentLevel_.Set(level);
  Send::SendMsg(SendType::CurrentLevelChange, level);
}

void LevelMgr::SetMaxUnlockedLevel(int level) {
  maxUnlockedLevel_.Set(level);
  Send::SendMsg(SendType::MaxUnlockedLevelChange, level);
}

void LevelMgr::UnlockLevel(int level) {
  // Without the test, unlocking a lower level would lock the ones above it again.
  if (!IsLevelUnlocked(level)) SetMaxUnlockedLevel(level);
}

void LevelMgr::NextLevel() {
  SetCurrentLevel(CurrentLevel() + 1);
  UnlockLevel(CurrentLevel());
}

void LevelMgr::CompleteLevel(int level) {
  if (level == CurrentLevel()) NextLevel();
}

void LevelMgr::ResetLevels() {
  SetCurrentLevel(1);
  SetMaxUnlockedLevel(1);
}

}  // namespace millrace
