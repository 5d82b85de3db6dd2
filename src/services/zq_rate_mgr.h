#pragma once

#include "services/sdk/device_sdk.h"

namespace millrace::Veltro {

// The way to the platform's own rating dialog. Does nothing while no device is installed.
class ZQRateMgr {
 public:
  static void ShowRate() {
    if (DeviceSdk* device = FindSdk<DeviceSdk>()) device->ShowRate();
  }
  static void ShowJumpRate() {
    if (DeviceSdk* device = FindSdk<DeviceSdk>()) device->ShowJumpRate();
  }
};

}  // namespace millrace::Veltro
