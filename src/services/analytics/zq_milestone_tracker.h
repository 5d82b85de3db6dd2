#pragma once

namespace millrace::Veltro {

// Sends an event for minutes played and levels reached within the player's first days, once to each
// of four services. One that a service cannot take yet is marked in the store, and goes out when
// that service's flush runs, in this run or a later one.
class ZQMilestoneTracker {
 public:
  static void OnActiveMinutes(int totalMinutes);
  static void OnLevelPass(int level);

  // For install attribution, app events, app analytics and product analytics.
  static void FlushPending();
  static void FlushPendingFB();
  static void FlushPendingFirebase();
  static void FlushPendingGA();
};

}  // namespace millrace::Veltro
