#pragma once

#include <string>
#include <vector>

#include "services/analytics/pending_events.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// Adds up all that the player's ads have earned. A tier that the total passes within the player's
// first days becomes an event, which each service gets exactly once, in this run or a later one.
class ZQLtvTracker : public Tracked {
 public:
  static void Init();
  // To be called whenever a service has become ready.
  static void FlushPending();

  // A stored list that cannot be read is logged and left out.
  ZQLtvTracker();

 private:
  void OnPaidEvent(const std::string& adUnitId, const AdInfo& info);
  void CheckTiers(double total);

  std::vector<PendingLtvEvent> pending_;
};

}  // namespace millrace::Veltro
