#pragma once

#include "economy/ads/ad_type.h"
#include "engine/core/event.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// The game's one way to the ad service.
class MyAdManager : public Singleton<MyAdManager> {
 public:
  void Init();

  // `doneCallBack` runs once the reward is earned: at once for a ticket, and else after the ad, so
  // wrap it in Guard. `failedCallBack` runs when nothing can be shown. At the daily cap neither
  // does.
  void ShowRewardAD(AdType adType, Action doneCallBack, Action failedCallBack = {});
  bool IsRewardADReady() const;

  // Does nothing, and never calls back, while interstitials are off.
  void ShowInterstitialAD(Action doneCallBack = {});
  bool IsInterADReady() const;
  bool IsInterADTimeReady() const { return IsInterADReady(); }

 private:
  void OnInterClose();

  Action interADDoneCallback_;
};

}  // namespace millrace
