#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/names.h"
#include "engine/core/task.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(ATTState, NotInitialized, Requesting, Completed, Failed, Timeout)

// Asks iOS whether the player may be tracked, up to three times. Elsewhere a request completes at
// once, and the answer is no.
class Tracking : public Tracked {
 public:
  static constexpr int MAX_RETRY_COUNT = 3;
  static constexpr float ATT_TIMEOUT = 30;  // Seconds.
  static constexpr float RETRY_DELAY = 2;
  static constexpr int ATT_STATUS_NOT_DETERMINED = 0;
  static constexpr int ATT_STATUS_AUTHORIZED = 3;

  // Raised when a request has ended, however it ended.
  static Event<>& callBackEvent();
  static ATTState CurrentATTState();
  static bool IsAdvertisingTrackingAuthorized();
  static bool isTrackingAllow() { return IsAdvertisingTrackingAuthorized(); }
  static bool TryIsAdvertisingTracking() { return IsAdvertisingTrackingAuthorized(); }

  // Ignored while a request is under way.
  static void TryRequestTrackingSafe();
  static void TryRequestTracking() { TryRequestTrackingSafe(); }
  static void ForceCompleteATT();
  static void ResetATTState();

  // -1, 0 or 1. "2.0-beta2" comes before "2.0-beta10", and both before "2.0".
  static int CompareVersions(std::string_view a, std::string_view b);

 private:
  static Tracking& Get();

  Task DelayedRequest();
  Task RetryRequest();
  void Request();
  void OnStatus(std::optional<int> status);
  void OnRequestFailed();
  void OnRequestTimedOut();
  void Schedule(Task next);
  void Finish(ATTState state);

  ATTState currentState_ = ATTState::NotInitialized;
  int retryCount_ = 0;
  TaskHandle task_;  // The delay, timeout or retry that is running.
  Event<> callBackEvent_;
};

}  // namespace millrace::Veltro
