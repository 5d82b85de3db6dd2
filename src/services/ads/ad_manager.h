#pragma once

#include <string>

#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace::Veltro {

// The one ad service that the game talks to: rewarded ads, for which an interstitial may stand in,
// paced interstitials, and the banner. Until the services have started nothing is ready.
class AdManager : public SingletonMonoBehavior<AdManager> {
 public:
  static constexpr float kRewardDelay = 0.1f;  // Seconds of game time.

  void Init();

  bool IsRewardADReady() const;
  // `doneCallBack` runs once, kRewardDelay after the reward was earned. `failedCallBack` runs at
  // once when nothing is ready, or later when the ad fails to show. An ad that is closed early runs
  // neither, and a new request replaces both.
  void ShowRewardAD(const std::string& adName, Action doneCallBack, Action failedCallBack = {});
  bool ShouldUseInterForHighEcpm() const;

  // Whether one is loaded, whatever the pacing says.
  bool IsInterstitialADReady() const;
  bool IsInterstitialCanShow() const;
  // Does nothing while the pacing forbids it. AdsHandler::OnInterCloseEvent tells of its close.
  void ShowInterstitialAD(const std::string& adName = {});
  void ResetInterTime();
  float GetCurrentInterstitialInterval() const;

  // Waits for the banner if it does not exist yet.
  void ShowBannerAD();
  void HideBannerAD();
  void DestoryannerAD();
  bool IsBannerADReady() const;
  float GetBannerHeigh() const;

  bool IsPlayingAD() const { return isPlayingAD_; }
  // Setting a count saves it, and reports the first few.
  int RewardAdCount() const { return rewardAdCount_; }
  void SetRewardAdCount(int count);
  int InterstitialAdCount() const { return interstitialAdCount_; }
  void SetInterstitialAdCount(int count);

 private:
  void Update() override;
  void StartPacing();
  void TickPacing();
  void TickBannerWait();
  void StopWaitingForBanner();
  void FailReward();
  Task CoDeleyRewardDone(Action done);

  void OnRVRewardUser();
  void OnRVFailedToShow();
  void OnRVClose();
  void OnInterClose();
  void OnInterFailedToShow();

  Action rewardDoneCallBack_;
  Action rewardFailedCallBack_;
  bool isPlayingAD_ = false;
  int rewardAdCount_ = 0;
  int interstitialAdCount_ = 0;

  // An interstitial waits for the countdown after the start, and then for each interval. Seconds.
  float cutdownOpenTime_ = 0;
  float interIntervalTime_ = 0;
  float curInterTime_ = 0;
  bool isReadyInterTime_ = false;

  bool waitToShowBanner_ = false;
  float curWaitBannerTime_ = 0;
};

}  // namespace millrace::Veltro
