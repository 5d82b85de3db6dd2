/*
 * Decides when ads may be shown and passes the game's requests on to AdsHandler, whose events
 * bring the outcome back. Init loads the saved counts, starts the pacing, subscribes to those
 * events and starts the handler last. A rewarded request stores its two callbacks, and the reward
 * or failure event later takes them out again. Interstitials pass a gate made of an opening
 * countdown and a running interval, which Update advances once the handler is initialized.
 * Showing, closing or failing to show an interstitial restarts that interval, and so does a
 * finished reward.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/frame_time.h"
#include "engine/store/prefs.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ads_handler.h"
#include "services/ads/score/ad_behavior_lifecycle_bridge.h"
#include "services/ads/score/ad_behavior_score_service.h"
#include "services/core/stored.h"
#include "services/core/zq_log.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[AdManager]"};
constexpr char REWARD_AD_COUNT[] = "PLAYER_AD_COUNT";
constexpr char INTERSTITIAL_AD_COUNT[] = "PLAYER_INTERSTITIAL_AD_COUNT";
constexpr char AD_IS_FIRST_OPEN[] = "AD_IS_FIRST_OPEN";  // 1 or -1.
constexpr float kBannerRetrySeconds = 1;

AdsHandler& Handler() { return AdsHandler::Instance(); }

void ScoreCompletedAd(LivingDaysAdActionType action) {
  if (AdBehaviorScoreService* score = AdBehaviorScoreService::IfEnabled()) {
    score->AddLivingDaysAdRecord(action);
    score->RecordAdCompleted();
  }
}

}  // namespace

// The score service gets its cold start before StartPacing, which may ask it for the interstitial
// interval. The listeners are added before the handler's Init, so an event raised during that call
// already finds them.
void AdManager::Init() {
  rewardAdCount_ = Prefs::GetInt(REWARD_AD_COUNT);
  interstitialAdCount_ = Prefs::GetInt(INTERSTITIAL_AD_COUNT);
  if (AdBehaviorScoreService* score = AdBehaviorScoreService::IfEnabled()) {
    score->OnColdStart();
    AdBehaviorLifecycleBridge::Init();
  }
  StartPacing();

  AdsHandler& handler = Handler();
  handler.OnInterCloseEvent.Add(this, &AdManager::OnInterClose);
  handler.OnRVCloseEvent.Add(this, &AdManager::OnRVClose);
  handler.OnRVRewardUserEvent.Add(this, &AdManager::OnRVRewardUser);
  handler.OnRVFailedToShowEvent.Add(this, &AdManager::OnRVFailedToShow);
  handler.OnInterFailedToShowEvent.Add(this, &AdManager::OnInterFailedToShow);
  handler.Init();
}

// The opening countdown and the banner wait stand still until AdsHandler::Init has run.
void AdManager::Update() {
  if (!Handler().IsInitSuccess()) return;
  TickBannerWait();
  TickPacing();
}

void AdManager::SetRewardAdCount(int count) {
  rewardAdCount_ = count;
  Prefs::SetInt(REWARD_AD_COUNT, count);
  LogAdCount("Reward", count);
}

void AdManager::SetInterstitialAdCount(int count) {
  interstitialAdCount_ = count;
  Prefs::SetInt(INTERSTITIAL_AD_COUNT, count);
  LogAdCount("Interstitial", count);
}

// --- Rewarded ads ---

bool AdManager::IsRewardADReady() const {
  return Handler().IsRewardADReady() ||
         (IsInterstitialADReady() && SDKBundle::IsEnableInterstitialAsReward());
}

// Both revenues must be known, and a tie goes to the rewarded ad: 0.03 against 0.02 picks the
// interstitial, 0.02 against 0.02 does not. An unknown revenue is negative and makes this false.
bool AdManager::ShouldUseInterForHighEcpm() const {
  const AdsHandler& handler = Handler();
  return handler.HasValidInterstitialRevenue() && handler.HasValidRewardRevenue() &&
         handler.GetInterstitialRevenue() > handler.GetRewardRevenue();
}

void AdManager::ShowRewardAD(const std::string& adName, Action doneCallBack,
                             Action failedCallBack) {
  // Stored before the readiness check, because FailReward takes the failure callback from the
  // member.
  rewardDoneCallBack_ = std::move(doneCallBack);
  rewardFailedCallBack_ = std::move(failedCallBack);
  const bool rewardReady = Handler().IsRewardADReady();
  const bool fallback = IsInterstitialADReady() && SDKBundle::IsEnableInterstitialAsReward();
  if (!rewardReady && !fallback) {
    FailReward();
    kLog.Info("ShowRewardAD -> Failed, nothing ready");
    return;
  }

  if (AdBehaviorScoreService* score = AdBehaviorScoreService::IfEnabled()) {
    score->AddLivingDaysAdRecord(LivingDaysAdActionType::ClickRewardAdBtn);
  }
  ReportPlacement("Reward", adName);
  // Set before the show call, so that a failure event raised inside that call still leaves the
  // flag false.
  isPlayingAD_ = true;
  // A loaded rewarded ad loses only to a permitted, loaded interstitial that earns more. If no
  // rewarded ad is ready, the check above has already proved that the fallback is, so the else
  // branch has an interstitial to show.
  if (rewardReady && !(fallback && ShouldUseInterForHighEcpm())) {
    Handler().ShowRewardAD();
    kLog.Info("ShowRewardAD -> Reward");
  } else {
    const auto why = rewardReady ? RewardShowType::HighEcpm : RewardShowType::NotReady;
    Handler().ShowInterstitialAsReward(why);
    kLog.Info("ShowRewardAD -> InterAsReward({})", EnumName(why));
  }
}

// The callbacks are cleared first, because the one that runs may ask for another ad.
void AdManager::FailReward() {
  rewardDoneCallBack_ = {};
  CallCopy(std::exchange(rewardFailedCallBack_, {}));
}

// The done callback moves into the coroutine, so a new ShowRewardAD during the delay cannot
// overwrite a reward already earned. The failure callback is dropped, since this request can no
// longer fail.
void AdManager::OnRVRewardUser() {
  SetRewardAdCount(NextCount(rewardAdCount_));
  ScoreCompletedAd(LivingDaysAdActionType::GainRewardAd);
  rewardFailedCallBack_ = {};
  StartTask(CoDeleyRewardDone(std::exchange(rewardDoneCallBack_, {})));
}

Task AdManager::CoDeleyRewardDone(Action done) {
  co_await Seconds(kRewardDelay);
  if (done) done();
  // Restarts the interstitial interval even when there was no callback. It comes after `done`, so
  // an interstitial requested inside `done` is still judged by the old pacing.
  ResetInterTime();
}

void AdManager::OnRVFailedToShow() {
  isPlayingAD_ = false;
  FailReward();
}

// Leaves the callbacks alone: the reward event takes them out itself, and after an early close
// they stay unused until the next request replaces them.
void AdManager::OnRVClose() { isPlayingAD_ = false; }

// --- Interstitials ---

bool AdManager::IsInterstitialADReady() const { return Handler().IsInterstitialADReady(); }

bool AdManager::IsInterstitialCanShow() const {
  return cutdownOpenTime_ <= 0 && isReadyInterTime_ && IsInterstitialADReady();
}

void AdManager::ShowInterstitialAD(const std::string& adName) {
  if (cutdownOpenTime_ > 0) return kLog.Info("Skip Inter, CutDown Open Time");
  if (!isReadyInterTime_) return kLog.Info("Skip Inter, isReadyInterTime: False");
  if (!IsInterstitialADReady()) return;

  if (!adName.empty()) ReportPlacement("Interstitial", adName);
  Handler().ShowInterstitialAD();
  // Counted when the ad is requested, not when it is displayed. The interval restarts here and
  // again in OnInterClose, so the time the ad spends on screen does not count towards the next
  // one.
  SetInterstitialAdCount(NextCount(interstitialAdCount_));
  ResetInterTime();
  isPlayingAD_ = true;
}

float AdManager::GetCurrentInterstitialInterval() const {
  const AdBehaviorScoreService* score = AdBehaviorScoreService::IfEnabled();
  return score ? score->GetCurrentInterstitialCooldown() : SDKBundle::GetInterIntervalTime();
}

// Reads the interval anew, so a changed score or setting takes effect from the next interval on.
// The opening countdown is left as it is; after a reset during it, the interval has to run in full
// once the countdown ends.
void AdManager::ResetInterTime() {
  curInterTime_ = 0;
  isReadyInterTime_ = false;
  interIntervalTime_ = GetCurrentInterstitialInterval();
}

void AdManager::StartPacing() {
  bool isFirstOpen = Prefs::GetInt(AD_IS_FIRST_OPEN, 1) == 1;
  if (SDKBundle::IsEnableOpenIntervalTime()) {
    // The exchange uses up the first open, which is then stored as -1. With the opening interval
    // disabled the flag is stored unchanged, so the first open is kept for a later start that has
    // it enabled.
    cutdownOpenTime_ = std::exchange(isFirstOpen, false)
                           ? SDKBundle::GetFirstOpenInterIntervalTime()
                           : SDKBundle::GetOpenInterIntervalTime();
    interIntervalTime_ = cutdownOpenTime_;
    Prefs::Save();
  } else {
    interIntervalTime_ = GetCurrentInterstitialInterval();
  }
  Prefs::SetInt(AD_IS_FIRST_OPEN, isFirstOpen ? 1 : -1);
  // The first interval counts as run: after the countdown only a longer one has anything left.
  curInterTime_ = interIntervalTime_;
}

// Once ready, time is no longer counted until ResetInterTime. With a countdown of 30 the interval
// clock starts at 30: when the countdown ends and the interval is 45, about 15 seconds remain,
// while an interval of 20 is ready in the same tick.
void AdManager::TickPacing() {
  if (isReadyInterTime_) return;
  if (cutdownOpenTime_ > 0) {
    cutdownOpenTime_ = std::max(0.f, cutdownOpenTime_ - FrameTime::Delta());
    if (cutdownOpenTime_ > 0) return;
    interIntervalTime_ = GetCurrentInterstitialInterval();
  }
  curInterTime_ += FrameTime::Delta();
  isReadyInterTime_ = curInterTime_ >= interIntervalTime_;
}

// Raised for plain interstitials only; one shown as a reward ends in OnRVRewardUser and OnRVClose.
void AdManager::OnInterClose() {
  isPlayingAD_ = false;
  ScoreCompletedAd(LivingDaysAdActionType::ClosedInterAd);
  ResetInterTime();
}

// A failed show also costs a full interval before the next try.
void AdManager::OnInterFailedToShow() {
  isPlayingAD_ = false;
  ResetInterTime();
}

// --- The banner ---

bool AdManager::IsBannerADReady() const { return Handler().IsBannerLoad(); }

float AdManager::GetBannerHeigh() const { return Handler().GetBannerHeigh(); }

// While the handler has no banner yet this only sets the flag, and TickBannerWait calls back here
// until the banner exists.
void AdManager::ShowBannerAD() {
  waitToShowBanner_ = !Handler().BannerInitialize();
  if (!waitToShowBanner_) Handler().ShowBanner();
}

void AdManager::HideBannerAD() {
  // Without this a pending retry would bring the banner back after it was hidden.
  StopWaitingForBanner();
  Handler().HideBanner();
}

void AdManager::DestoryannerAD() {
  StopWaitingForBanner();
  Handler().DestroyBanner();
}

void AdManager::StopWaitingForBanner() {
  waitToShowBanner_ = false;
  // Lets the next wait begin with a full retry period.
  curWaitBannerTime_ = 0;
}

void AdManager::TickBannerWait() {
  if (!waitToShowBanner_) return;
  if (!TickTimer(curWaitBannerTime_, kBannerRetrySeconds)) return;
  ShowBannerAD();
}

}  // namespace millrace::Veltro
