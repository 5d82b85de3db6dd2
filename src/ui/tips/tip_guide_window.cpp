/*
 * Shows a hint's text and icon and can send the player on to the window it is about. Destination
 * alone decides where a hint leads: Refresh labels the button by it and OnOKClick opens what it
 * names, so label and action agree. SetData has to store the tip first.
 */
#include "ui/tips/tip_guide_window.h"

#include "economy/tips/tip_guide.h"
#include "engine/core/log.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/util.h"
#include "ui/research/upgrade_window.h"
#include "ui/shop/shop_window.h"
#include "ui/spin/spin_window.h"

namespace millrace {
namespace {

// The window that a hint leads to; empty when there is none.
std::string_view Destination(const TipGuideInfo& guide) {
  switch (guide.refTipGuide.TipGuideType) {
    case TipGuideType::Research:
      return TypeName<UpgradeWindow>();
    case TipGuideType::Shop:
      return TypeName<ShopWindow>();
    case TipGuideType::Spin:
      return TypeName<SpinWindow>();
    // A type without a case gets an "OK" button that merely closes the hint.
    default:
      return {};
  }
}

}  // namespace

const RegisterComponent<TipGuideWindow> kTipGuideWindow;

void TipGuideWindow::InitCtrl() {
  TipInfoWindowBase::InitCtrl();
  txtDesc_ = GetNode().Require<Text>("Root/BG/txtDesc");
}

void TipGuideWindow::SetData(TipInfo* tip) {
  TakeTip(tip);
  if (!Guide()) Log::Error("tipGuideInfo cant be null");
}

const TipGuideInfo* TipGuideWindow::Guide() const {
  // Null both when there is no tip and when the tip is of another kind, so callers need a single
  // check.
  return dynamic_cast<const TipGuideInfo*>(tipInfo.Get());
}

void TipGuideWindow::Refresh() {
  const TipGuideInfo* guide = Guide();
  if (!guide) return Log::Error("TipGuideInfo is null!");
  Util::SetText(txtDesc_, guide->refTipGuide.Desc);
  Util::SetSprite(imgIcon, guide->refTipGuide.IconStr);
  Util::SetText(txtBtn, Destination(*guide).empty() ? "OK" : "GO");
}

void TipGuideWindow::OnOKClick() {
  const std::string_view window = Guide() ? Destination(*Guide()) : "";
  if (!window.empty()) WindowMgr::Instance().OpenWindow(window);
  CloseWindow();
}

}  // namespace millrace
