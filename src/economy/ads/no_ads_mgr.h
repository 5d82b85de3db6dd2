#pragma once

#include <map>

#include "economy/ads/ad_type.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// Limits on ads: no interstitials at all, and for each rewarded placement an optional daily cap.
class NoAdsMgr : public ListeningSingleton<NoAdsMgr> {
 public:
  void Init();

  bool IsRemoveAllAD() const { return true; }
  // The factor on the profit of a player without ads.
  float GetProfit() const { return 1.1f; }

  // 0 for a placement without a cap.
  int GetMaxLimitCount(AdType adType) const;
  bool IsMaxRewardPlusCount(AdType adType) const;
  // Today's ads. Only a capped placement counts them.
  int GetRewardPlusCount(AdType adType) const;
  void AddRewardPlusCount(AdType adType, int addCount);
  void ResetRewardPlusCount();

  // Ads a day by placement. The game caps none.
  std::map<AdType, int> limitRewardADDic;
};

}  // namespace millrace
