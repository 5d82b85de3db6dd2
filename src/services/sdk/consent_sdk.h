#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/names.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(ConsentStatus, Unknown, NotRequired, Required, Obtained)

struct ConsentRequest {
  bool tagForUnderAgeOfConsent = false;
  // The listed devices are treated as if they were in the European Economic Area.
  bool debugGeographyEea = false;
  std::vector<std::string> testDeviceIds;
};

// The service that asks the player for privacy consent and remembers the answer.
class ConsentSdk {
 public:
  // Called on the main thread, with the error's text if there was one.
  using Done = std::function<void(std::optional<std::string> error)>;

  struct MobileAdsOptions {
    bool pauseAppInBackground = false;
    bool raiseEventsOnMainThread = false;
  };

  virtual ~ConsentSdk() = default;

  virtual void StartMobileAds(MobileAdsOptions options) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual void Reset() = 0;
  virtual void Update(const ConsentRequest& request, Done done) = 0;
  virtual void ShowFormIfRequired(Done done) = 0;
};

}  // namespace millrace::Veltro
