/*
 * Takes the player through the consent SDK's update and its form, then raises
 * ConsentCallBackEvent. Init starts the update, OnUpdated goes on to the form, and OnFormDismissed
 * ends the flow through CompleteFlow. The steps share flow_, where completionInvoked lets the
 * event out once for each Init and isAbandoned turns later callbacks away. In the legacy mode a
 * consent that already allows ads is answered early; in the gated mode the form step comes first.
 */
#include "services/gate/consent_mgr.h"

#include "engine/core/date_time.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "services/core/error_text.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

// An SDK that throws reads as Unknown, which makes CanRequestAds false.
ConsentStatus Status() {
  try {
    return Sdk<ConsentSdk>().Status();
  } catch (const std::exception&) {
    return ConsentStatus::Unknown;
  }
}

const char* PlatformName() {
  // Indexed by the platform's enum value, so the names have to keep that enum's order.
  constexpr const char* kNames[] = {"Desktop", "Android", "IOS"};
  return kNames[static_cast<int>(Host::Get().platform)];
}

bool IsTimeToGatherConsent() {
  return SDKBundle::IsEnableDevMode() || DateTime::UtcNow() >= DateTime::FromDate(2024, 1, 14);
}

}  // namespace

const char* ConsentMgr::ModeName() {
  return SDKBundle::IsIOSUmpATTConsentGateEnabled() ? "consent_gated" : "legacy_independent";
}

// Starting with a fresh Flow is what allows the event to be raised again. Exceptions from the SDK
// calls made here go to the caller.
void ConsentMgr::Init() {
  flow_ = {};
  Log::Info("[UMP_ATT] flow_start platform={}, devMode={}, mode={}", PlatformName(),
            ToText(SDKBundle::IsEnableDevMode()), ModeName());
  ConsentSdk& sdk = Sdk<ConsentSdk>();
  // The reset comes before CanRequestAds is asked below, so that check already sees the status
  // after it.
  if (SDKBundle::IsEnableDevMode()) {
    sdk.Reset();
    Log::Info("[UMP_ATT] dev_mode_consent_reset");
  }
  sdk.StartMobileAds({.pauseAppInBackground = true, .raiseEventsOnMainThread = true});
  // The update still runs after this early answer; when it completes, completionInvoked keeps the
  // event from being raised twice.
  if (!SDKBundle::IsIOSUmpATTConsentGateEnabled() && CanRequestAds()) ConsentCallBack();

  if (IsTimeToGatherConsent()) {
    Log::Info("Gathering consent");
    GatherConsent();
  } else {
    Log::Info("It is not yet time to gather consent");
    CompleteFlow();
  }
}

void ConsentMgr::ConsentCallBack() {
  // The flag is set before the event goes out, so a subscriber that calls back in here does not
  // raise it again.
  if (!std::exchange(flow_.completionInvoked, true)) ConsentCallBackEvent();
}

void ConsentMgr::AbandonPendingConsentFlow(const std::string& reason) {
  // A flow that has answered can't be abandoned, and a second call does nothing. No event is
  // raised, so the caller has to go on by itself.
  if (flow_.completionInvoked || std::exchange(flow_.isAbandoned, true)) return;
  flow_.isFormPending = false;
  Log::Warning("[UMP_ATT] consent_flow_abandoned reason={}", reason);
}

bool ConsentMgr::CanRequestAds() const {
  const ConsentStatus status = Status();
  return status == ConsentStatus::Obtained || status == ConsentStatus::NotRequired;
}

// The pending flag is also set when the SDK may find that no form is needed, so the status has to
// say Required as well.
bool ConsentMgr::ShouldDeferATTForConsentForm() const {
  return flow_.isFormPending && Status() == ConsentStatus::Required;
}

void ConsentMgr::GatherConsent() {
  ConsentRequest request;
  if (SDKBundle::IsEnableDevMode()) {
    request.debugGeographyEea = true;
    request.testDeviceIds = {"C4858249BD0F786C96D42EBAE01ABAF0",
                             "5D7E19F4-0B6A-4C2E-9F31-7E4A2C90B6D8"};
  }
  Sdk<ConsentSdk>().Update(request, Guard(this, [this](const Error& error) { OnUpdated(error); }));
}

void ConsentMgr::OnUpdated(const Error& error) {
  // Set before the checks: it means that the SDK has answered, even with an error or too late.
  flow_.isUpdateCompleted = true;
  if (flow_.isAbandoned) return Log::Warning("[UMP_ATT] late_consent_update ignored=true");
  if (error) {
    Log::Error("[UMP_ATT] consent_update_failed message={}", *error);
    return CompleteFlow(error);
  }
  Log::Info("[UMP_ATT] consent_update_succeeded status={}", EnumName(Status()));
  if (!SDKBundle::IsIOSUmpATTConsentGateEnabled() && CanRequestAds()) return CompleteFlow();

  // Set before the call, because a dismissal reported during it clears the flag, and setting it
  // afterwards would leave it true.
  flow_.isFormPending = true;
  try {
    Sdk<ConsentSdk>().ShowFormIfRequired(
        Guard(this, [this](const Error& formError) { OnFormDismissed(formError); }));
  } catch (const std::exception& thrown) {
    flow_.isFormPending = false;
    Log::Error("[UMP_ATT] consent_form_exception type={}, message={}", ErrorTypeName(thrown),
               thrown.what());
    CompleteFlow(thrown.what());
  }
}

void ConsentMgr::OnFormDismissed(const Error& error) {
  flow_.isFormPending = false;
  if (flow_.isAbandoned) return Log::Warning("[UMP_ATT] late_consent_form_callback ignored=true");
  if (error) {
    Log::Error("[UMP_ATT] consent_form_failed message={}", *error);
  } else {
    Log::Info("[UMP_ATT] consent_form_completed status={}", EnumName(Status()));
  }
  CompleteFlow(error);
}

// An error is logged but does not hold back the event; subscribers learn from CanRequestAds
// whether ads may be requested.
void ConsentMgr::CompleteFlow(const Error& error) {
  if (flow_.isAbandoned) return Log::Warning("[UMP_ATT] late_consent_completion ignored=true");
  flow_.decisionReason = ModeName();
  Log::Info("[UMP_ATT] att_decision mode={}, consentStatus={}, delegatedToTracking=true",
            ModeName(), EnumName(Status()));
  if (error) {
    Log::Error("Failed to gather consent with error: {}", *error);
  } else {
    Log::Info("Consent status: {}", EnumName(Status()));
  }
  ConsentCallBack();
}

}  // namespace millrace::Veltro
