/*
 * Holds one tip in a button and passes it on when tapped. Show takes a tip in; a tap either hands
 * it to the window for its kind and hides the row, or recycles it if no window takes it. A null
 * tipInfo_ marks the row as free for another tip.
 */
#include "ui/hud/tip_btn_view.h"

#include "economy/factory/factory_mgr.h"
#include "economy/tips/tip_gift.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/image.h"
#include "foundation/util.h"
#include "ui/tips/gold_item_window.h"
#include "ui/tips/tip_gift_window.h"
#include "ui/tips/tip_guide_window.h"

namespace millrace {

TipBtnView::TipBtnView(Node& row)
    : go_(&row), imgIcon_(row.Require<Image>("BtnInformation/Image")) {
  if (const auto btnTip = row.Require<PointerTarget>("BtnInformation")) {
    btnTip->onClick.Add(this, &TipBtnView::OnClick);
  }
}

void TipBtnView::Show(TipInfo& info) {
  tipInfo_ = &info;
  // Kept for the tap, by which time another factory may be current.
  factoryID_ = FactoryMgr::Instance().CurFactoryID();
  Util::SetSprite(imgIcon_, info.GetIconStr(true, factoryID_));
  go_->SetAsLastSibling();
  go_->SetActive(true);
}

void TipBtnView::Hide() {
  tipInfo_ = nullptr;
  go_->SetActive(false);
}

void TipBtnView::Recycle() {
  // Hide clears tipInfo_, so the tip is held here first.
  const Handle<TipInfo> tip = tipInfo_;
  Hide();
  if (tip) tip->Recycle();
}

void TipBtnView::OnClick() {
  if (!tipInfo_) return;
  // A tip that no window takes over would keep its place in the column for ever.
  TryHandOver(*tipInfo_) ? Hide() : Recycle();
}

bool TipBtnView::TryHandOver(TipInfo& tip) const {
  // A tip that is not a gift goes to the guide window.
  auto* gift = dynamic_cast<TipGiftInfo*>(&tip);
  if (!gift) {
    const auto window = TipGuideWindow::Instance();
    if (!window) return false;
    window->SetData(&tip);
    WindowMgr::Instance().OpenWindow<TipGuideWindow>();
    tip.Click();
    return true;
  }
  const TipGiftType type = gift->refTipGift.TipGiftType;
  if (type == TipGiftType::Cash && TipGiftWindow::Instance()) {
    TipGiftWindow::Instance()->OpenWindow(gift);
    return true;
  }
  if (type == TipGiftType::GoldProduct && GoldItemWindow::Instance()) {
    GoldItemWindow::Instance()->OpenWindow(gift, factoryID_);
    return true;
  }
  // A gift of another type, or one whose window does not exist, is left to the caller to recycle.
  return false;
}

}  // namespace millrace
