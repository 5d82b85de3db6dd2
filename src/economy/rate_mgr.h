#pragma once

#include "foundation/messages/payload.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// Asks the player for a rating when the first floor reaches a certain level.
class RateMgr : public ListeningSingleton<RateMgr> {
 public:
  void Init();
  // Opens the prompt if that is the floor and the level for it.
  void ShowRateWindow(int floorID, int lv);
  // The player said yes: opens the platform's own dialog.
  void ShowRate();

 private:
  void OnShowRate(const Payload& payload);
};

}  // namespace millrace
