#include "ui/hud/tip_btn_view.h"

#include "economy/factory/factory_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_target.h"
#include "foundation/util.h"

namespace millrace {

TipBtnView::TipBtnView(Node& row) : go_(&row), imgIcon_(row.Require<Image>("BtnInformation/Image")) {
  if (const auto btnTip = row.Require<PointerTarget>("BtnInformation")) {
    btnTip->onClick.Add(this, &TipBtnView::OnClick);
  }
}

void TipBtnView::Show(TipInfo& info) {
  tipInfo_ = &info;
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
  const Handle<TipInfo> tip = tipInfo_;
  Hide();
  if (tip) tip->Recycle();
}

void TipBtnView::OnClick() {
  if (!tipInfo_) return;
  if (tipInfo_->tipType == TipType::Guide) tipInfo_->Click();
  // A tip that no window takes over would keep its place in the column for ever.
  Recycle();
}

}  // namespace millrace
