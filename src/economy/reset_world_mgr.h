#pragma once

#include "economy/saved.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// Starts the game over once the last world is done. Gold, CEOs, research, missions, achievements
// and floors go; diamonds, boosts, the house and the road trucks stay.
class ResetWorldMgr : public ListeningSingleton<ResetWorldMgr> {
 public:
  static constexpr std::string_view RESET_WORLD_LEVEL = "RESET_WORLD_LEVEL";

  void Init();
  // When play starts: resets a save from a world that is gone, or one that is finished.
  void StartBattle();
  void Reset();

  // How many resets the player has gone through.
  int ResetWorldLevel() const { return resetWorldLevel_.Get(); }
  bool IsReset() const { return isReset_; }

 private:
  Saved<int> resetWorldLevel_{RESET_WORLD_LEVEL};
  bool isReset_ = false;
};

}  // namespace millrace
