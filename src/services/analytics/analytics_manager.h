#pragma once

#include <deque>
#include <optional>
#include <string>

#include "services/sdk/event_value.h"
#include "services/sdk/product_analytics_sdk.h"

namespace millrace::Veltro {

// The hub of the analytics. It starts the services in their order, hands events to each one's
// wrapper, and is itself the wrapper of product analytics, which starts last: what is sent to that
// earlier waits here.
class AnalyticsManager {
 public:
  // Beyond this the oldest waiting event is dropped.
  static constexpr std::size_t kMaxCachedEvents = 1000;

  static void Initialize();
  static void OnApplicationResume();
  // Starts product analytics and sends all that waited for it.
  static void InstantiateGameAnalytics();
  static void InitFBAdvertiserTracking(bool isATTCallback);

  // --- Product analytics ---
  // Missing values are left out.
  static void TrackCustomEvent(const std::string& eventName, const EventValues& values);
  // An event for each entry, so none for an empty map; the bare name when there is no map.
  static void TrackCustomEvent(const std::string& eventName, const OptionalProperties& properties);
  static void TrackGameStarted(int level, const ProgressionDetails& details = {});
  static void TrackGameFinished(bool levelComplete, int level,
                                const ProgressionDetails& details = {});
  static void SetGABuildNumber(const std::string& build);

  static bool IsGAReadyForUserValueEvent();
  static bool IsGAApplicableForUserValueEvent() { return true; }
  // False when the service failed, so that the caller keeps the event.
  static bool DispatchUserValueEventToGA(const std::string& eventName);

  // --- The other services ---
  static void TrackFaceBookCustomEvent(const std::string& name,
                                       const OptionalProperties& properties);
  static void TrackFaceBookCustomEvent(const std::string& name, const std::string& param,
                                       const EventValue& value);
  static void TrackFaceBookPurchaseEvent(float amount, const std::string& currency,
                                         const OptionalProperties& parameters);
  static void TrackFireBaseCustomEvent(const std::string& name, const std::string& param,
                                       const EventValue& value);
  static void TrackSingularCustomEvent(const std::string& name,
                                       const OptionalProperties& properties);
  static void TrackAppsFlyerCustomEvent(const std::string& name,
                                        const OptionalProperties& properties);

 private:
  struct CachedGAEvent {
    std::string id;  // The design event's id, or the progression event's level.
    std::optional<ProgressionStatus> status;  // None for a design event.
    ProgressionDetails details;
  };

  static AnalyticsManager& Get();
  static void Send(const CachedGAEvent& event);
  // False when the service failed.
  bool SendOrCache(CachedGAEvent event);
  void FlushCachedGAEvents();

  bool isGAInitialized_ = false;
  std::deque<CachedGAEvent> cachedGAEvents_;
  bool waitSetFBTrack_ = false;
};

}  // namespace millrace::Veltro
