/*
 * Puts arriving tips into a column of rows. ShowTip checks the limit through TryMakeRoom, then
 * takes a free row or clones the template; a tip that finds no room is recycled at once.
 */
#include "ui/hud/tip_panel_proxy.h"

#include <algorithm>
#include <ranges>

#include "economy/tips/tip_mgr.h"
#include "foundation/nq_tools.h"

namespace millrace {
namespace {

auto Shows(TipType type) {
  return [type](const TipBtnView& row) { return row.IsShow() && row.Tip()->tipType == type; };
}

}  // namespace

TipPanelProxy::TipPanelProxy(Node* tip) : tip_(tip) { NQTools::SetExpandActive(tip, false); }

void TipPanelProxy::SetData() {
  bindings_.Message(SendType::ShowTip, this, &TipPanelProxy::ShowTip);
  // Set after binding and cleared before unbinding, so the two never leave it true while ShowTip
  // is unbound.
  TipMgr::Instance().isTipPanelAvailable = true;
}

void TipPanelProxy::ClearData() {
  TipMgr::Instance().isTipPanelAvailable = false;
  bindings_.Clear();
}

void TipPanelProxy::ShowTip(const Payload& payload) {
  TipInfo* info = payload.Get<TipInfo*>(0);
  if (!info) return;
  if (tip_ && TryMakeRoom(*info)) {
    FreeRow().Show(*info);
  } else {
    info->Recycle();
  }
}

bool TipPanelProxy::TryMakeRoom(const TipInfo& info) {
  // Here each type has its own limit: were it 3, three guides would not keep out a gift.
  if (!TipMgr::Instance().IsSharedShowLimit()) {
    return std::ranges::count_if(viewList_, Shows(info.tipType)) < TipMgr::MAX_SHOW_COUNT;
  }
  if (std::ranges::count_if(viewList_, &TipBtnView::IsShow) < TipMgr::MAX_SHOW_COUNT) return true;
  // Under the shared limit a full column still admits a gift, by recycling the first guide tip
  // found.
  const auto hint = std::ranges::find_if(viewList_, Shows(TipType::Guide));
  if (info.tipType != TipType::Gift || hint == viewList_.end()) return false;
  hint->Recycle();
  return true;
}

TipBtnView& TipPanelProxy::FreeRow() {
  for (TipBtnView& row : std::views::reverse(viewList_)) {
    if (!row.IsShow()) return row;
  }
  return viewList_.emplace_back(*Node::Instantiate(tip_, tip_->Parent()));
}

}  // namespace millrace
