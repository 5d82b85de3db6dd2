#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "foundation/messages/payload.h"

namespace millrace {

// Shows the player the recycle park, once in each world, as soon as it can be unlocked. The very
// first time it also holds the game until the park's unlock button is tapped.
class RecycleModuleTutorial : public Tracked {
 public:
  void Init();
  // Lets the player go, and stops listening.
  void Clear();
  void ClearPendingRecycleModuleTutorial() { pendingWorldID_.reset(); }

 private:
  // What is taken from the player while the finger points at the button.
  struct Lock {
    bool wasCameraDragEnabled;
    bool wasMainWindowOpen;
  };

  void OnFloorUnlock(const Payload& payload);
  void OnStateRefresh(const Payload& payload);
  void TryRequestRecycleModuleTutorial(int worldID);
  void ScheduleRecycleModuleTutorialRetry();
  void TryBeginRecycleModuleTutorial();
  void BeginRecycleModuleSideTutorialLock(Node& button);
  void FinishRecycleModuleSideTutorial();

  std::optional<int> pendingWorldID_;
  bool hasRetryTask_ = false;
  std::optional<Lock> lock_;
};

}  // namespace millrace
