/*
 * Draws one CEO's row and offers two ways to raise the level. The constructor finds the controls
 * and binds the clicks; SetData must then supply the CEO, and draws the whole row anew at each
 * call. The paid way goes through BuyCEOLevel, the other through a reward ad.
 */
#include "ui/ceos/ceo_view.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/ceos/ceo_info.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/image.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "ui/widgets/btn_color_proxy.h"
#include "ui/widgets/controls.h"

namespace millrace {

CEOView::CEOView(Node& row)
    : ItemGO(&row),
      card_{.imgIcon = row.Require<Image>("BG/icon"),
            .txtTitle = row.Require<Text>("BG/Text (1)"),
            .txtLv = row.Require<Text>("BG/Text"),
            .txtDesc = row.Require<Text>("BG/Text (2)")},
      txtCost_(row.Require<Text>("BG/btnCollect/txtCount")),
      btnUpgrade_(row.Require<PointerTarget>("BG/btnCollect")),
      colorProxy_(row.Require<BtnColorProxy>("BG/btnCollect")),
      btnAd_(row.Require<PointerTarget>("BG/btnAD")),
      imgLock_(row.Require("unactive")),
      imgMax_(row.Find("BG/over")) {
  if (btnUpgrade_) btnUpgrade_->onClick.Add(this, &CEOView::OnUpgradeClick);
  if (btnAd_) btnAd_->onClick.Add(this, &CEOView::OnAdClick);
}

void CEOView::SetData(CEOInfo& ceoInfo) {
  ceoInfo_ = &ceoInfo;
  ItemGO->SetActive(true);
  card_.Show(ceoInfo);
  SetLabel(txtCost_, ToolMgr::ACNum(ceoInfo.GetCost()));

  const bool canRise = ceoInfo.IsHired() && !ceoInfo.IsMax();
  SetShown(btnUpgrade_, canRise);
  // The ad is offered only for a hired CEO below the last level whose upgrade is out of reach; the
  // paid button stays beside it in its other colour.
  SetShown(btnAd_, canRise && !ceoInfo.CanUpgrade());
  if (colorProxy_) colorProxy_->SetColor(canRise && ceoInfo.CanUpgrade());
  NQTools::SetExpandActive(imgLock_, !ceoInfo.IsHired());
  NQTools::SetExpandActive(imgMax_, ceoInfo.IsMax());
}

void CEOView::OnUpgradeClick() {
  if (ceoInfo_) BuyCEOLevel(*ceoInfo_);
}

// The last level may have been reached by the time of the reward.
void CEOView::OnAdClick() {
  // Captures the CEO and not the row, which may be gone or show another CEO when the reward comes.
  MyAdManager::Instance().ShowRewardAD(AdType::CEO, [ceo = ceoInfo_] {
    if (ceo && !ceo->IsMax()) ceo->Upgrade(true);
  });
}

}  // namespace millrace
