#pragma once

#include "platform/standins/stand_in.h"
#include "services/sdk/device_sdk.h"

namespace millrace::Veltro {

// A desktop in the role of a phone: the window's focus is its lifecycle, and rating is a toast.
class DeviceStandIn : public DeviceSdk, public StandIn {
 public:
  DeviceStandIn() : StandIn("device") {}

  bool IsEditor() const override { return isEditor; }
  std::string AppVersion() const override { return appVersion; }
  std::string UniqueId() const override { return uniqueId; }
  void ObserveLifecycle(Action onBackground, Action onForeground) override;

  void RequestTrackingAuthorization(std::function<void(std::optional<int>)> done) override;
  int TrackingAuthorizationStatus() const override { return trackingStatus_; }

  void ShowRate() override;
  void ShowJumpRate() override { ShowRate(); }

  bool isEditor = false;
  std::string appVersion = "1.0.0";
  std::string uniqueId = "local-device";
  Reply tracking;

 private:
  int trackingStatus_ = 0;
};

}  // namespace millrace::Veltro
