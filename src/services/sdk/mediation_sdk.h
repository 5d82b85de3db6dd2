#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/names.h"
#include "engine/math/color.h"
#include "services/sdk/event_value.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(AdFormat, Rewarded, Interstitial, Banner)

struct AdInfo {
  double revenue = -1;  // US dollars; negative when unknown.
  std::string networkName;
  std::string adUnitIdentifier;
  std::string placement;
  std::string creativeIdentifier;
  std::string adFormat;
  std::string networkPlacement;
  std::string revenuePrecision;
};

struct AdError {
  std::string message;
  int code = 0;
};

// What happens to the ads of one format. Raised on the main thread.
struct AdCallbacks {
  Event<const AdInfo&> loaded;
  Event<const AdError&> loadFailed;
  Event<const AdInfo&> displayed;
  Event<const AdError&> displayFailed;
  Event<const AdInfo&> clicked;
  Event<const AdInfo&> rewardReceived;
  Event<const AdInfo&> hidden;
  Event<const std::string& /*adUnitId*/, const AdInfo&> revenuePaid;
};

// The service that loads and shows ads and reports what they earn.
class MediationSdk {
 public:
  virtual ~MediationSdk() = default;

  virtual void SetHasUserConsent(bool consents) = 0;
  virtual void SetDoNotSell(bool doNotSell) = 0;
  virtual void Initialize(Action onInitialized) = 0;
  virtual void ShowDebugger() = 0;
  virtual void SetVerboseLogging(bool verbose) = 0;
  // Empty while unknown.
  virtual std::string CountryCode() const = 0;
  virtual void TrackEvent(const std::string& name, const TextProperties& properties) = 0;

  // Loading a banner creates it, at the bottom centre.
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;

  virtual void HideBanner(const std::string& adUnitId) = 0;
  virtual void DestroyBanner(const std::string& adUnitId) = 0;
  virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
  // Lengths are in points; the density is pixels to a point.
  virtual float BannerLayoutHeight(const std::string& adUnitId) const = 0;
  virtual float AdaptiveBannerHeight(float width) const = 0;
  virtual float ScreenDensity() const = 0;

  AdCallbacks& Callbacks(AdFormat format) { return callbacks_[static_cast<int>(format)]; }

 private:
  std::array<AdCallbacks, 3> callbacks_;
};

}  // namespace millrace::Veltro
