/*
 * Chooses which parts of a rewarded-ad button are visible, from the placement's used-up state and
 * the player's tickets. Awake finds the parts; enabling draws them and subscribes, after which the
 * second tick and changes of count or ticket lead back to Refresh. Disabling ends the
 * subscriptions.
 */
#include "ui/widgets/reward_plus_btn_proxy.h"

#include "economy/ads/no_ads_mgr.h"
#include "economy/currency_mgr.h"
#include "engine/core/log.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/image.h"
#include "foundation/nq_tools.h"
#include "foundation/time_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/free_ads.h"

namespace millrace {

const RegisterComponent<RewardPlusBtnProxy> kRewardPlusBtnProxy;

void RewardPlusBtnProxy::Describe(Fields& field) {
  field("AdType", AdType);
  field("txtPlus", txtPlus);
}

void RewardPlusBtnProxy::Awake() {
  const Node& node = GetNode();
  txtTime_ = node.Find<Text>("txtTime");
  txtDes_ = node.Find<Text>("Text");
  imgAD_ = node.Find<Image>("Image");
  // The icon may sit beside the caption or beneath it.
  if (!imgAD_) imgAD_ = node.Find<Image>("Text/Image");
  imgADTicket_ = node.Find("imgADTicket");
  if (!txtPlus.empty()) txtPlus_ = node.Require<Text>(txtPlus);
  if (!imgAD_ || !txtDes_) Log::Error("RewardPlusBtnProxy  is null : {}", EnumName(AdType));
}

void RewardPlusBtnProxy::OnEnable() {
  RefreshTime();
  bindings_.Messages({SendType::RewadPlusCountChange, SendType::ADTicketChange}, this,
                     &RewardPlusBtnProxy::Refresh);
  bindings_.Message(SendType::RefreshSecondTime, this, &RewardPlusBtnProxy::RefreshTime);
}

void RewardPlusBtnProxy::OnDisable() {
  firstSkip_ = false;
  bindings_.Clear();
}

void RewardPlusBtnProxy::RefreshTime() {
  // The countdown is written even while the look is frozen; the freeze is tested in Refresh.
  SetLabel(txtTime_, TimeMgr::Instance().GetNexDayIntervalDes());
  Refresh();
}

void RewardPlusBtnProxy::Refresh() {
  if (firstSkip_) return;
  // Without a time label nothing could replace the caption, so the button then never counts as
  // used up.
  const bool usedUp = txtTime_ && NoAdsMgr::Instance().IsMaxRewardPlusCount(AdType);
  SetShown(txtTime_, usedUp);
  SetShown(txtDes_, !usedUp);
  const bool hasTicket = CurrencyMgr::Instance().ADTicket() > 0;
  const bool showsOwnTicket = imgADTicket_ && hasTicket;
  SetShown(imgAD_, !usedUp && !showsOwnTicket);
  NQTools::SetExpandActive(imgADTicket_, !usedUp && showsOwnTicket);
  // With no ticket node to show, the icon itself changes its picture.
  if (!imgADTicket_) Util::SetSprite(imgAD_, hasTicket ? "ticket_1" : "ads_outline");
  ShowFreeAds(txtPlus_, AdType);
}

}  // namespace millrace
