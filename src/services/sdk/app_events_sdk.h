#pragma once

#include <functional>
#include <string>

#include "services/sdk/event_value.h"

namespace millrace::Veltro {

// An advertising network's service for app events and purchase values.
class AppEventsSdk {
 public:
  virtual ~AppEventsSdk() = default;

  virtual bool IsInitialized() const = 0;
  // Both are called on the main thread: `done` whether or not the start succeeded, and
  // `onGameShown` whenever a screen of the service covers or uncovers the game.
  virtual void Start(std::function<void()> done, std::function<void(bool)> onGameShown) = 0;
  virtual void SetAutoLogAppEvents(bool enabled) = 0;
  virtual void SetAdvertiserTracking(bool enabled) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogAppEvent(const std::string& name, const EventProperties& parameters) = 0;
  virtual void LogPurchase(float amount, const std::string& currency,
                           const EventProperties& parameters) = 0;
};

}  // namespace millrace::Veltro
