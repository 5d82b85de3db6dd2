#pragma once

#include <optional>
#include <string_view>

#include "foundation/singletons/singleton_mono_behavior.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// Why an interstitial stands in for a rewarded ad; None for a plain one.
BOOST_DEFINE_ENUM_CLASS(RewardShowType, None, Reward, NotReady, HighEcpm)

// The wrapper of the mediation SDK. It keeps one rewarded ad and one interstitial loaded, lets
// either stand in when the other fails, reports impressions, and turns the SDK's callbacks into the
// events below. An interstitial shown as reward raises the events of a rewarded ad.
class AdsHandler : public SingletonMonoBehavior<AdsHandler> {
 public:
  static constexpr std::string_view TAG = "[AdsHandler]";
  static constexpr float AD_RELOAD_DELAY_AFTER_CLOSE = 0.3f;

  void Init();
  // True from Init on, which is before the SDK has answered.
  bool IsInitSuccess() const { return isInitSuccess_; }

  bool IsInterstitialADReady() const { return IsReady(AdFormat::Interstitial); }
  bool IsRewardADReady() const { return IsReady(AdFormat::Rewarded); }
  void ShowInterstitialAD();
  void ShowRewardAD();
  void ShowInterstitialAsReward(RewardShowType type);
  void ClearInterAsRewardContext();

  // Of the ad loaded last, in US dollars; negative when unknown.
  double GetInterstitialRevenue() const { return interstitial_.lastRevenue; }
  double GetRewardRevenue() const { return rewarded_.lastRevenue; }
  bool HasValidInterstitialRevenue() const { return GetInterstitialRevenue() >= 0; }
  bool HasValidRewardRevenue() const { return GetRewardRevenue() >= 0; }

  bool BannerInitialize() const { return bannerInitialize_; }
  bool IsBannerLoad() const { return isBannerLoad_; }
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  // In canvas units, with a margin; 0 until the SDK has given a usable height.
  float GetBannerHeigh();

  Event<> OnInterLoadEvent;
  Event<> OnInterLoadFailEvent;
  Event<> OnInterLoadSucceedEvent;
  Event<> OnInterShownEvent;
  Event<> OnInterFailedToShowEvent;
  Event<> OnInterCloseEvent;
  Event<> OnInterClickEventEvent;

  Event<> OnRVLoadSucceedEvent;
  Event<> OnRVLoadFailedEvent;
  Event<> OnRVShownEvent;
  Event<> OnRVCloseEvent;
  Event<> OnRVRewardUserEvent;
  Event<> OnRVFailedToShowEvent;
  Event<> OnRVClickEevent;

  Event<> OnBannerLoadEvent;
  Event<> OnBannerLoadFailEvent;
  Event<> OnBannerClickEvent;

 private:
  // What is kept for each of the two full-screen formats.
  struct Slot {
    void NoteLoaded(const AdInfo& info);
    // Counts a failure, and gives the seconds until the next try.
    float NextRetryDelay();

    double lastRevenue = -1;
    int retryAttempt = 0;
    double displayStartTime = 0;  // Unix seconds.
  };

  bool IsReady(AdFormat format) const;
  bool CheckInitialized() const;
  void Show(AdFormat format, Slot& slot);
  void ApplyPrivacy();
  void OnSdkInitialized();

  void InitializeInterstitialAds();
  void LoadInterstitial();
  void OnInterstitialLoaded(const AdInfo& info);
  void OnInterstitialLoadFailed(const AdError& error);
  void OnInterstitialDisplayed();
  void OnInterstitialDisplayFailed();
  void OnInterstitialClicked(const AdInfo& info);
  void OnInterstitialHidden(const AdInfo& info);

  void InitializeRewardedAds();
  void LoadRewardedAd();
  void OnRewardedLoaded(const AdInfo& info);
  void OnRewardedLoadFailed(const AdError& error);
  void OnRewardedDisplayed();
  void OnRewardedDisplayFailed(const AdError& error);
  void OnRewardedClicked(const AdInfo& info);
  void OnRewardedReceivedReward();
  void OnRewardedHidden(const AdInfo& info);

  void InitializeBannerAds();
  void OnBannerLoaded();
  void OnBannerLoadFailed(const AdError& error);
  void OnBannerClicked();
  void OnBannerRevenuePaid();

  bool isInitSuccess_ = false;
  Slot interstitial_;
  Slot rewarded_;
  RewardShowType currentRewardShowType_ = RewardShowType::None;
  bool interAsRewardDisplayed_ = false;

  bool bannerInitialize_ = false;
  bool isBannerLoad_ = false;
  bool isSetBannerBG_ = false;
  bool tryShowBanner_ = false;
  std::optional<float> lastValidBannerHeight_;
};

}  // namespace millrace::Veltro
