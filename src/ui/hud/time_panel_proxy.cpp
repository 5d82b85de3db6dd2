/*
 * Shows two countdowns and keeps them current from two sides: messages switch a countdown on or
 * off, and Update rewrites the remaining seconds at a fixed interval. The times are asked of
 * FactoryMgr, so nothing is counted down here. SetData starts the panel and ClearData stops it;
 * the constructor already leaves it hidden.
 */
#include "ui/hud/time_panel_proxy.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

constexpr float kRefreshSeconds = 1;

}  // namespace

// A null panel leaves both handles null.
TimePanelProxy::TimeProgressView::TimeProgressView(const Node* panel, const std::string& name)
    : itemGO(panel ? panel->Require(name) : nullptr),
      txtTime(itemGO ? itemGO->Require<Text>("Text") : nullptr) {}

void TimePanelProxy::TimeProgressView::SetShow(bool show) const {
  NQTools::SetExpandActive(itemGO, show);
}

void TimePanelProxy::TimeProgressView::SetSeconds(int seconds) const {
  SetLabel(txtTime, ToolMgr::GetTimeDesc(static_cast<float>(seconds)));
}

TimePanelProxy::TimePanelProxy(Node* panel)
    : itemGO_(panel), autoCollect_(panel, "AutoCollect"), boost_(panel, "Boost") {
  ClearData();
}

void TimePanelProxy::SetData() {
  // Either may have begun or ended while the window was closed.
  autoCollect_.SetShow(FactoryMgr::Instance().AutoCollect());
  boost_.SetShow(FactoryMgr::Instance().BoostOpen());
  RefreshTimes();
  bindings_.Message(SendType::AutoCollectOpen, this, &TimePanelProxy::OnAutoCollectOpen);
  bindings_.Message(SendType::SpeedBoostOpen, this, &TimePanelProxy::OnSpeedBoostOpen);
  NQTools::SetExpandActive(itemGO_, true);
}

void TimePanelProxy::ClearData() {
  bindings_.Clear();
  NQTools::SetExpandActive(itemGO_, false);
}

void TimePanelProxy::Update() {
  if (!TickTimer(curTime_, kRefreshSeconds)) return;
  RefreshTimes();
}

void TimePanelProxy::OnAutoCollectOpen(const Payload& payload) {
  // The first payload value tells whether the countdown is to be shown or hidden.
  autoCollect_.SetShow(payload.Get<bool>(0));
  // Written at once, or the label could show an old time until the next tick.
  RefreshTimes();
}

void TimePanelProxy::OnSpeedBoostOpen(const Payload& payload) {
  boost_.SetShow(payload.Get<bool>(0));
  RefreshTimes();
}

// Both labels are written, even that of a hidden countdown.
void TimePanelProxy::RefreshTimes() {
  autoCollect_.SetSeconds(FactoryMgr::Instance().GetCollectTime());
  boost_.SetSeconds(FactoryMgr::Instance().GetBoostTime());
}

}  // namespace millrace
