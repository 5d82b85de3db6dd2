#pragma once

// The stand-ins for the services that the start-up gate asks.

#include "platform/standins/stand_in.h"
#include "services/sdk/age_signals_sdk.h"
#include "services/sdk/consent_sdk.h"

namespace millrace::Veltro {

// Needs no consent, unless the store says that it does: then it shows a form. Declining leaves
// consent required, so the form comes again with the next start.
class ConsentStandIn : public ConsentSdk, public StandIn {
 public:
  static constexpr char kStatusKey[] = "STANDIN_CONSENT_STATUS";  // A ConsentStatus.

  ConsentStandIn() : StandIn("consent") {}

  void StartMobileAds(MobileAdsOptions) override { Record("start"); }
  ConsentStatus Status() const override;
  void Reset() override;
  void Update(const ConsentRequest& request, Done done) override;
  void ShowFormIfRequired(Done done) override;

  Reply update;
  Reply form;

 private:
  void ShowForm(const Done& done);
};

class AgeSignalsStandIn : public AgeSignalsSdk, public StandIn {
 public:
  AgeSignalsStandIn() : StandIn("age") {}

  void CreateManager() override { Record("create"); }
  void Check(std::function<void(AgeSignals)> onSuccess,
             std::function<void(AgeSignalsFailure)> onFailure) override {
    Record("check");
    Later(check, [=, this](bool ok) { ok ? onSuccess(signals) : onFailure(failure); });
  }

  Reply check;
  AgeSignals signals{.userStatus = 0};  // A verified adult.
  AgeSignalsFailure failure{"AgeSignalsException", "no network", -3};
};

}  // namespace millrace::Veltro
