#pragma once

#include "economy/saved.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Progress through numbered levels, which the game does not have yet.
class LevelMgr : public Singleton<LevelMgr> {
 public:
  void Init();

  int CurrentLevel() const { return currentLevel_.Get(); }
  void SetCurrentLevel(int level);
  int MaxUnlockedLevel() const { return maxUnlockedLevel_.Get(); }
  void SetMaxUnlockedLevel(int level);

  bool IsLevelUnlocked(int level) const { return MaxUnlockedLevel() >= level; }
  void UnlockLevel(int level);
  void NextLevel();
  // Moves on only from the current level.
  void CompleteLevel(int level);
  void ResetLevels();

 private:
  Saved<int> currentLevel_{"CurrentLevel", 1};
  Saved<int> maxUnlockedLevel_{"MaxUnlockedLevel", 1};
};

}  // namespace millrace
