#pragma once

#include "ui/framework/tip_info_window.h"
#include "ui/rewards/claim.h"

namespace millrace {

// Offers a small gift of gold, or ten times as much for an ad. Closing it takes neither.
class TipGiftWindow : public TipInfoWindow<TipGiftWindow> {
 public:
  // A tip that is no gift is logged, and nothing opens.
  void OpenWindow(TipInfo* tip);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void Refresh() override;
  void OnCloseClick() override { CloseWindow(); }
  void OnOKClick() override { Collect(reward_, 1); }

  void OnADClick();
  void Collect(const Claim& reward, float multiple);

  Handle<Image> imgRewardIcon_;
  Handle<Text> txtDesc_;
  Handle<Text> txtRewardCount_;
  Handle<PointerTarget> btnAD_;
  Handle<Text> txtADReward_;
  Claim reward_;
};

}  // namespace millrace
