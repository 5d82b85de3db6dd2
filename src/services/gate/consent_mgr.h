#pragma once

#include <optional>
#include <string>

#include "engine/core/event.h"
#include "foundation/singletons/singleton.h"
#include "services/sdk/consent_sdk.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(ATTConsentDecision, Pending, RequestATT, ExplicitlyDenied)

// Gathers the player's privacy consent, with the consent SDK's form where one is required. It
// answers once for each Init, after an error too: CanRequestAds tells what came of it.
class ConsentMgr : public Singleton<ConsentMgr> {
 public:
  // "consent_gated" or "legacy_independent", for the log.
  static const char* ModeName();

  // With a stored answer, ConsentCallBackEvent is raised before this returns.
  void Init();
  // Gives the answer now, unless it has been given.
  void ConsentCallBack();
  // What the SDK says after this is ignored.
  void AbandonPendingConsentFlow(const std::string& reason);

  // Consent was given or is not needed. False when the SDK cannot say.
  bool CanRequestAds() const;
  bool IsConsentUpdateCompleted() const { return flow_.isUpdateCompleted; }
  bool IsConsentFormPending() const { return flow_.isFormPending; }
  bool ShouldDeferATTForConsentForm() const;
  // Consent never settles the question of tracking: that is left to Tracking.
  ATTConsentDecision ATTDecision() const { return ATTConsentDecision::Pending; }
  const std::string& ATTDecisionReason() const { return flow_.decisionReason; }
  bool ShouldRequestATT() const { return ATTDecision() == ATTConsentDecision::RequestATT; }
  bool IsExplicitlyDenied() const { return ATTDecision() == ATTConsentDecision::ExplicitlyDenied; }
  bool CanEnableAdvertiserTracking() const { return false; }

  Event<> ConsentCallBackEvent;

 private:
  using Error = std::optional<std::string>;

  struct Flow {
    bool completionInvoked = false;
    bool isAbandoned = false;
    bool isUpdateCompleted = false;
    bool isFormPending = false;
    std::string decisionReason = "not_evaluated";
  };

  void GatherConsent();
  void OnUpdated(const Error& error);
  void OnFormDismissed(const Error& error);
  void CompleteFlow(const Error& error = {});

  Flow flow_;
};

}  // namespace millrace::Veltro
