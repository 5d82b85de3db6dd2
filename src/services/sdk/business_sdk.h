#pragma once

#include <functional>
#include <string>

#include "services/sdk/event_value.h"

namespace millrace::Veltro {

// An advertising platform's service that wants to know what each impression earned.
class BusinessSdk {
 public:
  struct Config {
    std::string appSecret;
    std::string appId;
    std::string platformAppId;
    bool debug = false;  // Debug mode, with the most talkative log level.
    bool autoIapTrack = false;
  };

  virtual ~BusinessSdk() = default;

  // One of the two is called, on any thread.
  virtual void Initialize(const Config& config, std::function<void()> onSuccess,
                          std::function<void(int code, std::string message)> onFailure) = 0;
  virtual void TrackAdRevenue(const EventProperties& properties) = 0;
};

}  // namespace millrace::Veltro
