/*
 * Runs the life of the two full-screen ads on top of the mediation SDK. Init sets the privacy
 * flags and starts the SDK, whose answer registers the callbacks and begins the first loads. From
 * then on each format goes round by itself: a failed load is retried after a growing delay, and a
 * hidden or failed ad is followed by a new load. The reward context, set when an interstitial is
 * shown as a reward, decides whether the interstitial callbacks raise interstitial or rewarded
 * events. It is therefore set before the show and cleared when the ad ends.
 */
#include "services/ads/ads_handler.h"

#include "engine/core/host.h"
#include "services/ads/ad_reports.h"
#include "services/ads/max_event_tracker.h"
#include "services/ads/tik_tok_iaa_sdk_mgr.h"
#include "services/core/zq_log.h"
#include "services/gate/age_signals_mgr.h"
#include "services/gate/consent_mgr.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{AdsHandler::TAG};
constexpr int kMaxRetryExponent = 6;

MediationSdk& Mediation() { return Sdk<MediationSdk>(); }

// For the two full-screen formats only: whatever is not Rewarded gets the interstitial unit, so a
// banner must not come through here.
std::string UnitId(AdFormat format) {
  return format == AdFormat::Rewarded ? SDKBundle::GetRewardUnitID() : SDKBundle::GetInterUnitID();
}

}  // namespace

void AdsHandler::Slot::NoteLoaded(const AdInfo& info) {
  lastRevenue = info.revenue;
  retryAttempt = 0;
}

// Doubles the wait with each failure in a row: 2, 4, 8, 16, 32 and then 64 seconds, where the cap
// on the exponent holds it. A successful load starts the row again.
float AdsHandler::Slot::NextRetryDelay() {
  retryAttempt = std::min(retryAttempt + 1, kMaxRetryExponent);
  return static_cast<float>(1 << retryAttempt);
}

void AdsHandler::Init() {
  // Comes before Initialize, so that the SDK starts with the consent flags already set.
  ApplyPrivacy();
  TikTokIaaSdkMgr::Instance().Init();
  Mediation().Initialize(Guard(this, [this] { OnSdkInitialized(); }));
  isInitSuccess_ = true;
  kLog.Info("Ads Initialized");
}

void AdsHandler::ApplyPrivacy() {
  const AgeSignalsMgr& ageSignals = AgeSignalsMgr::Instance();
  const bool restricted = ageSignals.ShouldRestrictAds();
  if (const auto& result = ageSignals.CurrentResult(); result && result->HasSharedStatus()) {
    kLog.Info("Age Signals applied: status={}, restricted={}, age={}", result->StatusText(),
              ToText(restricted), result->GetAgeRangeDescription());
  } else {
    kLog.Info("No Age Signals data, using default ad settings");
  }
  // The gate also ends on an error or a timeout, so having passed it is no consent.
  Mediation().SetHasUserConsent(ConsentMgr::Instance().CanRequestAds() && !restricted);
  Mediation().SetDoNotSell(restricted);
}

// The first loads start here and not in Init, so between the two IsInitSuccess is true while no ad
// has been requested yet.
void AdsHandler::OnSdkInitialized() {
  InitializeInterstitialAds();
  InitializeRewardedAds();
  if (SDKBundle::IsEnableAndroidBannerAd()) InitializeBannerAds();
  if (SDKBundle::IsEnableDevMode()) {
    Mediation().ShowDebugger();
    Mediation().SetVerboseLogging(true);
  }
  MaxEventTracker::OnMaxSdkInitialized();
}

bool AdsHandler::IsReady(AdFormat format) const {
  return isInitSuccess_ && Mediation().IsReady(format, UnitId(format));
}

bool AdsHandler::CheckInitialized() const {
  if (!isInitSuccess_) kLog.Info("Max not Initialize");
  return isInitSuccess_;
}

void AdsHandler::Show(AdFormat format, Slot& slot) {
  // Taken when the show is requested, so the reported play time includes the wait until the ad
  // appears.
  slot.displayStartTime = Host::Get().utcNow();
  Mediation().Show(format, UnitId(format));
}

// --- Interstitials ---

void AdsHandler::InitializeInterstitialAds() {
  kLog.Info("InitializeInterstitialAds");
  // The listeners are added before the first load, so that its result is not missed.
  AdCallbacks& on = Mediation().Callbacks(AdFormat::Interstitial);
  on.loaded.Add(this, &AdsHandler::OnInterstitialLoaded);
  on.loadFailed.Add(this, &AdsHandler::OnInterstitialLoadFailed);
  on.displayed.Add(this, &AdsHandler::OnInterstitialDisplayed);
  on.displayFailed.Add(this, &AdsHandler::OnInterstitialDisplayFailed);
  on.clicked.Add(this, &AdsHandler::OnInterstitialClicked);
  on.hidden.Add(this, &AdsHandler::OnInterstitialHidden);
  on.revenuePaid.Add(&TikTokIaaSdkMgr::Instance(), &TikTokIaaSdkMgr::TrackMaxAdRevenue);
  LoadInterstitial();
}

void AdsHandler::LoadInterstitial() {
  OnInterLoadEvent();
  kLog.Info("OnInterLoadEvent");
  Mediation().Load(AdFormat::Interstitial, SDKBundle::GetInterUnitID());
}

void AdsHandler::ShowInterstitialAD() {
  if (!IsInterstitialADReady()) return;
  Show(AdFormat::Interstitial, interstitial_);
  kLog.Info("ShowInterAD");
}

// Does not check that an interstitial is loaded; the callers do. The type has to be stored before
// Show, because the callbacks read it to choose which events to raise.
void AdsHandler::ShowInterstitialAsReward(RewardShowType type) {
  if (!CheckInitialized()) return;
  currentRewardShowType_ = type;
  interAsRewardDisplayed_ = false;
  Show(AdFormat::Interstitial, interstitial_);
  kLog.Info("ShowInterstitialAsReward, type={}", EnumName(type));
}

void AdsHandler::ClearInterAsRewardContext() {
  currentRewardShowType_ = RewardShowType::None;
  interAsRewardDisplayed_ = false;
}

void AdsHandler::OnInterstitialLoaded(const AdInfo& info) {
  interstitial_.NoteLoaded(info);
  OnInterLoadSucceedEvent();
  kLog.Info("OnInterLoadSucceedEvent");
}

void AdsHandler::OnInterstitialLoadFailed(const AdError& error) {
  OnInterLoadFailEvent();
  kLog.Info("OnInterstitiaLoadlFailedEvent:{}_{}", error.message, error.code);
  CallAfter(interstitial_.NextRetryDelay(), this, [this] { LoadInterstitial(); });
}

void AdsHandler::OnInterstitialDisplayed() {
  // Copied first, as a listener called below may change the context.
  const RewardShowType type = currentRewardShowType_;
  ReportAdPlay();
  if (type == RewardShowType::None) {
    OnInterShownEvent();
    ReportInterstitialDisplayed(type);
    kLog.Info("OnInterSucceedShownEvent");
  } else {
    // Remembered for OnInterstitialHidden, which grants the reward only after a real display.
    interAsRewardDisplayed_ = true;
    OnRVShownEvent();
    ReportInterstitialDisplayed(type);
    kLog.Info("InterAsReward DisplayedEvent, type={}", EnumName(type));
  }
}

// Cleared before anything else runs, because a listener or the fallback may show another
// interstitial with a context of its own. HighEcpm was chosen while a rewarded ad was loaded, so
// that ad gets its turn. No failure event is raised then, and the caller's request stays open.
void AdsHandler::OnInterstitialDisplayFailed() {
  const RewardShowType type = currentRewardShowType_;
  ClearInterAsRewardContext();
  if (type == RewardShowType::None) {
    OnInterFailedToShowEvent();
  } else {
    kLog.Info("InterAsReward FailedToDisplay, type={}", EnumName(type));
    if (type == RewardShowType::HighEcpm && IsRewardADReady()) {
      kLog.Info("InterAsReward HighEcpm failed, fallback to Reward");
      ShowRewardAD();
    } else {
      OnRVFailedToShowEvent();
    }
  }
  LoadInterstitial();
}

void AdsHandler::OnInterstitialClicked(const AdInfo& info) {
  if (currentRewardShowType_ == RewardShowType::None) {
    OnInterClickEventEvent();
    kLog.Info("OnInterClickEventEvent");
  } else {
    OnRVClickEevent();
    kLog.Info("InterAsReward ClickedEvent -> RVClick");
  }
  // The click is reported under the format that was really on screen, even when the event raised
  // was that of a rewarded ad.
  ReportClick(AdFormat::Interstitial, info);
}

// An interstitial has no reward callback, so closing it after a display counts as earning the
// reward. The reward event comes before the close event. The context is copied and cleared first,
// so a listener that starts the next ad does not have its context wiped.
void AdsHandler::OnInterstitialHidden(const AdInfo& info) {
  ReportPlayDuration(AdFormat::Interstitial, info,
                     Host::Get().utcNow() - interstitial_.displayStartTime);
  const RewardShowType type = currentRewardShowType_;
  const bool displayed = interAsRewardDisplayed_;
  ClearInterAsRewardContext();
  if (type == RewardShowType::None) {
    OnInterCloseEvent();
  } else if (displayed) {
    kLog.Info("InterAsReward HideEvent -> RewardUser, type={}", EnumName(type));
    OnRVRewardUserEvent();
    OnRVCloseEvent();
  } else {
    kLog.Info("InterAsReward HideEvent but not displayed, type={}", EnumName(type));
    OnRVCloseEvent();
  }
  kLog.Info("OnInterstitialHideEvent");
  CallAfter(AD_RELOAD_DELAY_AFTER_CLOSE, this, [this] { LoadInterstitial(); });
}

// --- Rewarded ads ---

void AdsHandler::InitializeRewardedAds() {
  kLog.Info("InitializeRewardedAds");
  AdCallbacks& on = Mediation().Callbacks(AdFormat::Rewarded);
  on.loaded.Add(this, &AdsHandler::OnRewardedLoaded);
  on.loadFailed.Add(this, &AdsHandler::OnRewardedLoadFailed);
  on.displayed.Add(this, &AdsHandler::OnRewardedDisplayed);
  on.displayFailed.Add(this, &AdsHandler::OnRewardedDisplayFailed);
  on.clicked.Add(this, &AdsHandler::OnRewardedClicked);
  on.rewardReceived.Add(this, &AdsHandler::OnRewardedReceivedReward);
  on.hidden.Add(this, &AdsHandler::OnRewardedHidden);
  on.revenuePaid.Add(&TikTokIaaSdkMgr::Instance(), &TikTokIaaSdkMgr::TrackMaxAdRevenue);
  LoadRewardedAd();
}

void AdsHandler::LoadRewardedAd() {
  Mediation().Load(AdFormat::Rewarded, SDKBundle::GetRewardUnitID());
  kLog.Info("LoadRewardedAd");
}

// Needs no context: the rewarded callbacks raise rewarded events whatever the reason for the show.
void AdsHandler::ShowRewardAD() {
  if (CheckInitialized()) Show(AdFormat::Rewarded, rewarded_);
}

void AdsHandler::OnRewardedLoaded(const AdInfo& info) {
  rewarded_.NoteLoaded(info);
  OnRVLoadSucceedEvent();
  kLog.Info("OnRewardedAdLoadedEvent");
}

void AdsHandler::OnRewardedLoadFailed(const AdError& error) {
  OnRVLoadFailedEvent();
  kLog.Info("OnRewardedAdFailedEvent:{}_{}", error.message, error.code);
  CallAfter(rewarded_.NextRetryDelay(), this, [this] { LoadRewardedAd(); });
}

void AdsHandler::OnRewardedDisplayed() {
  ReportAdPlay();
  OnRVShownEvent();
  ReportRewardedDisplayed();
  kLog.Info("OnRewardedAdDisplayedEvent");
}

void AdsHandler::OnRewardedDisplayFailed(const AdError& error) {
  kLog.Info("OnRewardedAdFailedToDisplayEvent:{}_{}", error.message, error.code);
  if (SDKBundle::IsEnableInterstitialAsReward() && IsInterstitialADReady()) {
    kLog.Info("Reward FailedToDisplay, fallback to InterAsReward(NotReady)");
    ShowInterstitialAsReward(RewardShowType::NotReady);
  } else {
    OnRVFailedToShowEvent();
  }
  LoadRewardedAd();
}

void AdsHandler::OnRewardedClicked(const AdInfo& info) {
  OnRVClickEevent();
  ReportClick(AdFormat::Rewarded, info);
  kLog.Info("OnRewardedAdClickedEvent");
}

// Grants the reward while the ad may still be open; OnRewardedHidden reports the close separately
// and does not grant anything.
void AdsHandler::OnRewardedReceivedReward() {
  OnRVRewardUserEvent();
  kLog.Info("OnRewardedAdReceivedRewardEvent");
}

void AdsHandler::OnRewardedHidden(const AdInfo& info) {
  ReportPlayDuration(AdFormat::Rewarded, info, Host::Get().utcNow() - rewarded_.displayStartTime);
  OnRVCloseEvent();
  kLog.Info("OnRewardedAdHideEvent");
  CallAfter(AD_RELOAD_DELAY_AFTER_CLOSE, this, [this] { LoadRewardedAd(); });
}

}  // namespace millrace::Veltro
