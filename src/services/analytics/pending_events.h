#pragma once

// Events that have to reach several services, and so are kept in the store until each has them.

#include <string>
#include <string_view>
#include <vector>

namespace millrace::Veltro {

// A tier of lifetime value that the player has reached.
struct PendingLtvEvent {
  static constexpr int SCHEMA_VERSION = 1;
  static constexpr int PLATFORM_FACEBOOK = 1;
  static constexpr int PLATFORM_APPSFLYER = 2;
  static constexpr int PLATFORM_GAMEANALYTICS = 4;

  bool operator==(const PendingLtvEvent&) const = default;

  int SchemaVersion = 0;
  int RequiredPlatforms = 0;
  std::string EventName;
  double TotalLtv = 0;
  bool FacebookSent = false;
  bool AppsFlyerSent = false;
  bool GameAnalyticsSent = false;
};

// A revenue threshold that has been crossed.
struct PendingRevenueEvent {
  static constexpr int SCHEMA_VERSION = 2;
  static constexpr int PLATFORM_FIREBASE = 1;
  static constexpr int PLATFORM_APPSFLYER = 2;
  static constexpr int PLATFORM_FACEBOOK = 4;
  static constexpr int PLATFORM_GAMEANALYTICS = 8;

  bool operator==(const PendingRevenueEvent&) const = default;

  int SchemaVersion = 0;
  int RequiredPlatforms = 0;
  std::string EventName;
  double TotalRevenue = 0;
  bool FirebaseSent = false;
  bool AppsFlyerSent = false;
  bool FacebookSent = false;
  bool GameAnalyticsSent = false;
};

// None for an absent key. Throws for a text that is no such list.
template <class Record>
std::vector<Record> LoadPendingEvents(std::string_view key);
// An empty list deletes the key.
template <class Record>
void SavePendingEvents(std::string_view key, const std::vector<Record>& events);

inline bool IsRevenuePlatformRequired(int requiredPlatforms, int platform) {
  return (requiredPlatforms & platform) != 0;
}

// Offers an event to one service, unless that has it or does not need it. `send` tells whether it
// was taken. True when nothing is owed to that service any more.
template <class Send>
bool Deliver(int requiredPlatforms, int platform, bool& sent, Send send) {
  if (!IsRevenuePlatformRequired(requiredPlatforms, platform)) return true;
  return sent = sent || send();
}

// Offers every event, newest first, and keeps those for which `deliver` says that something is
// still owed. Saves only after a change.
template <class Record, class DeliverAll>
void FlushPendingEvents(std::string_view key, std::vector<Record>& events, DeliverAll deliver) {
  const std::vector<Record> before = events;
  for (auto i = std::ssize(events) - 1; i >= 0; --i) {
    if (deliver(events[i])) events.erase(events.begin() + i);
  }
  if (events != before) SavePendingEvents(key, events);
}

}  // namespace millrace::Veltro
