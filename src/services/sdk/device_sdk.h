#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/sdk/sdk.h"

namespace millrace::Veltro {

// What the services need of the device beyond the clock and the platform kind, which Host has.
class DeviceSdk {
 public:
  virtual ~DeviceSdk() = default;

  // In an editor the services start at once, without the gate.
  virtual bool IsEditor() const = 0;
  virtual std::string AppVersion() const = 0;
  // Empty when the device has none.
  virtual std::string UniqueId() const = 0;

  // The system's own notices that the app left the screen and came back, on any thread.
  virtual void ObserveLifecycle(std::function<void()> onBackground,
                                std::function<void()> onForeground) = 0;

  // iOS only. Answers on the main thread with the system's status, or nothing when it failed.
  virtual void RequestTrackingAuthorization(std::function<void(std::optional<int>)> done) = 0;
  virtual int TrackingAuthorizationStatus() const = 0;

  virtual void ShowRate() = 0;
  virtual void ShowJumpRate() = 0;
};

// Empty while no device is installed.
inline std::string ApplicationVersion() {
  const DeviceSdk* device = FindSdk<DeviceSdk>();
  return device ? device->AppVersion() : "";
}

}  // namespace millrace::Veltro
