#pragma once

#include "economy/ads/ad_type.h"
#include "ui/framework/base_window_wrapper.h"
#include "ui/rewards/claim.h"
#include "ui/rewards/fly_reward_type.h"

namespace millrace {

class Image;
class Text;

// Offers what the flying bonus carried for an ad: gold, the speed boost or auto-collect.
class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
 public:
  // `reward` is the gold, and counts only for Coin.
  void OpenWindow(FlyRewardType type, double reward);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void InitMsg() override;

  void Fill();
  void Present(AdType adType, std::string_view title, std::string_view icon);
  void OnCollectClick();
  void Grant(FlyRewardType type, const Claim& reward);

  Handle<Node> bg_;
  Handle<PointerTarget> btnClose_;
  Handle<PointerTarget> btnCollect_;
  Handle<PointerTarget> btnBoost_;
  Handle<PointerTarget> btnAutoCollect_;
  Handle<Text> txtTitle_;
  Handle<Text> txtDesc_;
  Handle<Text> txtReward_;
  Handle<Text> txtBoostTime_;
  Handle<Image> imgIcon_;
  FlyRewardType curRewardType_ = FlyRewardType::Coin;
  Claim reward_;
  AdType adType_ = AdType::None;
  float targetScale_ = 1;
};

}  // namespace millrace
