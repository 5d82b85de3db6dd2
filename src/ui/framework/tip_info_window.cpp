/*
 * Looks up the controls that tip windows share, routes their two buttons to virtual handlers and
 * looks after the tip. TakeTip stores a tip before the window opens, and OnPreClose recycles it.
 */
#include "ui/framework/tip_info_window.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace millrace {

void TipInfoWindowBase::InitCtrl() {
  const Node& root = GetNode();
  btnClose = root.Require<PointerTarget>("Root/BG/btnClose");
  btnOK = root.Require<PointerTarget>("Root/BG/btnOK");
  txtTitle = root.Require<Text>("Root/BG/title");
  txtBtn = root.Require<Text>("Root/BG/btnOK/Text");
  imgIcon = root.Require<Image>("Root/BG/icon");
}

void TipInfoWindowBase::InitMsg() {
  bindings.Click(btnClose, this, &TipInfoWindowBase::OnCloseClick);
  bindings.Click(btnOK, this, &TipInfoWindowBase::OnOKClick);
}

void TipInfoWindowBase::TakeTip(TipInfo* tip) {
  // Closing after the assignment would recycle the new tip instead of the old one.
  CloseWindow();
  tipInfo = tip;
}

void TipInfoWindowBase::OnPreClose() {
  // The field is emptied first, so a tip is not recycled twice.
  if (const Handle<TipInfo> tip = std::exchange(tipInfo, nullptr)) tip->Recycle();
}

}  // namespace millrace
