/*
 * Shows the preview of one floor and, on letting go of it, starts the build animation of that
 * floor's station. SetData stores the floor and picks its preview. ReleaseFloor makes the
 * handover, either when the window starts to close or when another floor takes the place of the
 * current one.
 */
#include "ui/floors/new_floor_window.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/factory/floor_info.h"
#include "engine/anim/animator.h"
#include "floors/build_view_base.h"
#include "foundation/nq_tools.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"

namespace millrace {

const RegisterComponent<NewFloorWindow> kNewFloorWindow;

void NewFloorWindow::InitCtrl() {
  btnOK_ = GetNode().Require<PointerTarget>("Root/btnOK");
  modelParent_1_ = GetNode().Require("Root/Model/Model_1");
}

void NewFloorWindow::InitMsg() { bindings.Click(btnOK_, this, &NewFloorWindow::AutoOKClick); }

void NewFloorWindow::OnOpen() {
  if (const auto anim = GetNode().Get<Animator>()) anim->SetBool("IsIdle", true);
}

void NewFloorWindow::OnClose() {
  BaseWindow::OnClose();
  // Sent after the base has hidden the window, so listeners find it gone.
  Send::SendMsg(SendType::NewFloorWindowClosed);
}

void NewFloorWindow::SetData(FloorInfo* floorInfo) {
  if (!floorInfo) {
    Log::Error("FloorInfo is null!");
    return;
  }
  // A floor that is replaced gets its animation now, as closing will release only the new one.
  // Setting the same floor again must not start it early.
  if (floorInfo != floorInfo_) ReleaseFloor();
  floorInfo_ = floorInfo;
  if (!modelParent_1_) return;
  for (int i = 0; i < modelParent_1_->ChildCount(); ++i) {
    // Index 2 shows the third child and hides the others; an index without a child hides them all.
    NQTools::SetExpandActive(modelParent_1_->Child(i), i == floorInfo->GetFloorIndex());
  }
}

void NewFloorWindow::AutoOKClick() {
  if (floorInfo_ && !floorInfo_->IsFreeFloor() && !floorInfo_->IsAdUnlock()) {
    MyAdManager::Instance().ShowInterstitialAD();
  }
  CloseWindow();
}

// However the window lets go of a station, that must not stay hidden and idle.
void NewFloorWindow::ReleaseFloor() {
  // Emptied before use, so that a second release finds no floor and does not start the animation
  // again.
  const Handle<FloorInfo> floor = std::exchange(floorInfo_, nullptr);
  const FactoryView* factory = FactoryViewMgr::Instance().GetCurrentFactoryView();
  if (!floor || !factory) return;
  // The cast yields null for a view that is not a station, and that is left alone.
  if (auto* station = dynamic_cast<BuildViewBase*>(factory->GetFloorViewWithInfo(floor))) {
    station->ManualStartBuildAni();
  }
}

}  // namespace millrace
