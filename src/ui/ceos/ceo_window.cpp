/*
 * Fills the list of CEOs from CEOMgr and runs the hiring. OnPreOpen draws everything and fits the
 * window to the screen; after that, messages drive the redraws. Refresh covers the rows, the hire
 * panel and the ad label, RefreshPlus that label alone. OnHireClick hires by lot and scrolls to
 * the row of the CEO who was taken.
 */
#include "ui/ceos/ceo_window.h"

#include "economy/ceos/ceo_mgr.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "ui/widgets/btn_color_proxy.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/free_ads.h"
#include "ui/widgets/pad_scale.h"

namespace millrace {
namespace {

constexpr float kScrollSeconds = 0.35f;

}  // namespace

const RegisterComponent<CEOWindow> kCEOWindow;

void CEOWindow::InitCtrl() {
  const Node& root = GetNode();
  btnClose_ = root.Require<PointerTarget>("Root/BG/btnClose");
  bgTrans_ = root.Require("Root/BG");
  hire_ = root.Require("Root/BG/hire");
  txtHireCost_ = root.Require<Text>("Root/BG/hire/btnHire/txtCount");
  imgHireCost_ = root.Require("Root/BG/hire/btnHire/Image");
  btnHire_ = root.Require<PointerTarget>("Root/BG/hire/btnHire");
  colorProxy_ = root.Require<BtnColorProxy>("Root/BG/hire/btnHire");
  txtPlus_ = root.Find<Text>("Root/BG/txtPlus");
  scroll_ = root.Require<ScrollArea>("Root/BG/CEOBG");
  viewList_.SetPattern(root.Require("Root/BG/CEOBG/CEOS/CEO"));
}

void CEOWindow::OnPreOpen() {
  Refresh();
  ScaleForScreen(bgTrans_);
}

void CEOWindow::InitMsg() {
  using enum SendType;
  bindings.Click(btnClose_, this, &CEOWindow::CloseWindow);
  bindings.Click(btnHire_, this, &CEOWindow::OnHireClick);
  // The diamond count matters because it decides whether the rows offer an ad and which colour the
  // buttons take.
  bindings.Messages({CEOUpgrade, DiamondChange, LangChange}, this, &CEOWindow::Refresh);
  bindings.Messages({RewadPlusCountChange, RefreshSecondTime}, this, &CEOWindow::RefreshPlus);
}

void CEOWindow::Refresh() {
  viewList_.Show(CEOMgr::Instance().InfoList());
  RefreshHire();
  RefreshPlus();
}

void CEOWindow::RefreshHire() {
  const CEOMgr& ceos = CEOMgr::Instance();
  // The hire panel goes once no CEO is left locked.
  NQTools::SetExpandActive(hire_, ceos.HasCEOLock());
  const double cost = ceos.GetHireCost();
  if (cost > 0) {
    SetLabel(txtHireCost_, ToolMgr::ACNum(cost));
  } else {
    Util::SetText(txtHireCost_, "Free");
  }
  // A free hire shows no diamond beside its word.
  NQTools::SetExpandActive(imgHireCost_, cost > 0);
  if (colorProxy_) colorProxy_->SetColor(ceos.CanHire());
}

void CEOWindow::RefreshPlus() { ShowFreeAds(txtPlus_, AdType::CEO); }

void CEOWindow::OnHireClick() {
  if (!CEOMgr::Instance().CanHire()) return shell::ShowMsgTip("Not much diamonds");
  std::vector<const CEOView*> applicants;
  for (const CEOView& row : viewList_) {
    // The unhired are noted before the lot is drawn, so that whoever is hired afterwards must be
    // the new one. The pointers need the rows to stay in place should a message redraw the list in
    // between.
    if (!row.Info()->IsHired()) applicants.push_back(&row);
  }
  CEOMgr::Instance().RandomHire();
  for (const CEOView* row : applicants) {
    if (row->Info()->IsHired()) ScrollTo(*row);
  }
}

// The lot may fall on somebody far down the list.
void CEOWindow::ScrollTo(const CEOView& row) {
  if (!scroll_) return;
  const float depth = -row.ItemGO->LocalPosition().y;
  const float halfView = RectTransform::Of(scroll_->GetNode()).Size().y / 2;
  // Puts the row in mid-view where the range allows. With half a view of 300 and a range of 500, a
  // depth of 900 gives 600, cut to 500, and a depth of 200 gives -100, raised to 0.
  tween::AnchoredMove(scroll_->Content().Get(), Axis::Y,
                      Clamp(depth - halfView, 0.f, scroll_->Range()), kScrollSeconds);
}

}  // namespace millrace
