#pragma once

#include <array>

#include "platform/standins/ad_placeholder.h"
#include "platform/standins/stand_in.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// Plays an AdPlaceholder for each rewarded ad and interstitial. It raises displayed, revenue,
// reward and hidden in that order, and no reward for an ad that was skipped. Its banner loads and
// pays, but takes up no room on the screen.
class MediationStandIn : public MediationSdk, public StandIn {
 public:
  // How the ads of one format behave.
  struct Unit {
    Reply load;
    Reply display;
    double revenue = 0;  // US dollars.
    bool loaded = false;
  };

  MediationStandIn() : StandIn("mediation") {}

  void SetHasUserConsent(bool consents) override { Record("consent {}", consents); }
  void SetDoNotSell(bool doNotSell) override { Record("do-not-sell {}", doNotSell); }
  void Initialize(Action onInitialized) override;
  void ShowDebugger() override { Record("debugger"); }
  void SetVerboseLogging(bool verbose) override { Record("verbose {}", verbose); }
  std::string CountryCode() const override { return country; }
  void TrackEvent(const std::string& name, const TextProperties& properties) override {
    Record("event {}{}", name, Listed(properties));
  }

  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsReady(AdFormat format, const std::string&) const override {
    return units_[static_cast<int>(format)].loaded;
  }
  void Show(AdFormat format, const std::string& adUnitId) override;

  void HideBanner(const std::string&) override { Record("hide Banner"); }
  void DestroyBanner(const std::string&) override;
  void SetBannerBackgroundColor(const std::string&, Color) override { Record("colour Banner"); }
  float BannerLayoutHeight(const std::string&) const override { return 0; }
  float AdaptiveBannerHeight(float) const override { return 50; }
  float ScreenDensity() const override { return 1; }

  Unit& Of(AdFormat format) { return units_[static_cast<int>(format)]; }

  Reply initialize;
  std::string country = "US";
  float adSeconds = 3;

 private:
  AdInfo Info(AdFormat format, const std::string& adUnitId);
  void Finish(AdFormat format, const AdInfo& info, bool watched);

  // An interstitial that earned more would be played for every reward, and it pays when skipped.
  std::array<Unit, 3> units_{{{.revenue = 0.02}, {.revenue = 0.01}, {.revenue = 0.001}}};
  Handle<AdPlaceholder> playing_;
};

}  // namespace millrace::Veltro
