/*
 * Stages the tutorial's steps as a hole in a mask that stays over a target. SetData clears away
 * the previous step, then points at something, starts a delayed task, waits, or ends the step.
 * Ending goes through TutorialMgr, which opens this window again and calls SetData with the next
 * step, so the calls can nest. Between steps target_ steers LateUpdate, which moves the hole,
 * hides the overlay under a dialog and brings the camera back.
 */
#include "ui/tutorial/guide_window.h"

#include <ranges>

#include "economy/factory/factory_mgr.h"
#include "engine/ui/graphics/text.h"
#include "foundation/nq_tools.h"
#include "foundation/util.h"
#include "ui/house/upgrade_house_window.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"
#include "world/house/factory_house_proxy.h"

namespace millrace {

namespace {

constexpr Vec2 kHoleSize{300, 300};
constexpr Vec2 kWholeScreen{10000, 10000};
constexpr Vec3 kTipOffset{0, 200, 0};
// Seconds: for the camera to reach the empty plot, and for the truck page to settle.
constexpr float kBuildDelay = 0.4f;
constexpr float kTruckPageDelay = 0.1f;

// TryNextStatus refuses a step that is no longer the current one, so a late callback cannot push
// the tutorial on twice.
void EndStep(TutorialStatus step) { TutorialMgr::Instance().TryNextStatus(step); }

Handle<FactoryHouseProxy> House() {
  const FactoryView* view = FactoryViewMgr::Instance().GetCurrentFactoryView();
  if (!view) Log::Error("The tutorial has no factory to show");
  return view ? view->GetFactoryHouseProxy() : nullptr;
}

// Without a line to hire from there is nothing to wait for either.
bool NeedsWorker() {
  FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  const HouseDataBase* workers =
      factory ? factory->factoryHouseInfo.GetHouseData(HouseDataType::WorkerCount) : nullptr;
  return workers && workers->Level() == 0;
}

bool NeedsTruck() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  return factory && !factory->IsUnlock();
}

bool IsCoveredByADialog(const Node& target) {
  WindowMgr& windows = WindowMgr::Instance();
  // Goes through the list from its end, and the first modal window met decides. A target inside
  // that window is free to tap, one anywhere else counts as covered.
  for (const std::string& name : windows.OpenList() | std::views::reverse) {
    const Handle<BaseWindow> window = windows.GetWindow(name);
    if (window && window->Info().windowType == WindowType::Modal) {
      return !target.IsUnder(&window->GetNode());
    }
  }
  return false;
}

}  // namespace

const RegisterComponent<GuideWindow> kGuideWindow;

void GuideWindow::InitCtrl() {
  overlay_ = GetNode().Require("Root/Boss");
  maskRectTrans_ = GetNode().Require<RectTransform>("Root/Boss/imgMask");
  click2GO_ = GetNode().Require("Root/Boss/imgMask/Click");
  tipGO_ = GetNode().Require("Root/Boss/Tip");
  // No step shows this button, and it speeds nothing up.
  if (const auto speedUp = GetNode().Require<PointerTarget>("Root/Boss/btnSpeedUp")) {
    speedUp->onPress.Add(this, [] {
      Log::Warning("加速中 x2");
      Log::Error("未配置加速实际功能");
    });
    speedUp->onRelease.Add(this, [] { Log::Warning("加速结束"); });
  }
}

void GuideWindow::OnPreOpen() { Watch(); }

void GuideWindow::OnClose() {
  BaseWindow::OnClose();
  target_ = nullptr;
}

void GuideWindow::LateUpdate() {
  FollowTarget();
  // Without a target the overlay stays active, since no dialog can cover anything.
  const bool isShown = !target_ || !IsCoveredByADialog(*target_);
  if (overlay_ && overlay_->ActiveSelf() != isShown) overlay_->SetActive(isShown);
  // Not only when the overlay appears: a move begun before the lock, such as the follow of a truck
  // while the house window slides away, may still carry the camera off.
  if (isShown) BringTargetIntoView();
}

void GuideWindow::SetData(TutorialStatus step) {
  // A task left from the last step could otherwise move the hole during this one.
  delayedStep_.Stop();
  // Every step starts from a free screen, so those that only wait need no code of their own.
  Watch();
  switch (step) {
    case TutorialStatus::WaitHouseBuild:
      BuildHouse();
      break;
    case TutorialStatus::ClickHouse:
      if (const auto house = House()) PointAt(house->houseRoot, kHoleSize);
      BringTargetIntoView();
      break;
    case TutorialStatus::WaitWindowOpen:
      // One without an opening animation has reported before this step began.
      if (const auto window = UpgradeHouseWindow::Instance(); window && window->IsFullyOpen()) {
        EndStep(step);
      }
      break;
    case TutorialStatus::UnlockFirstWorker:
      GuideToWorker();
      break;
    case TutorialStatus::ClickTruckPanel:
      if (const auto window = UpgradeHouseWindow::Instance()) {
        PointAt(window->GetTruckPanelRectTrans(), kHoleSize);
      }
      break;
    case TutorialStatus::UnlockFirstTruck:
      GuideToTruck();
      break;
    case TutorialStatus::EndGame:
      // No step follows this one: TryNextStatus closes the window and sets the status to None.
      EndStep(step);
      break;
    default:
      break;
  }
}

void GuideWindow::BuildHouse() {
  const Handle<FactoryHouseProxy> house = House();
  if (!house) return;
  if (house->houseRoot) CameraViewMgr::Instance().LookAtTarget(house->houseRoot->Position());
  // The house is hidden while the camera travels, so that the animation can build it up before the
  // player's eyes. The step ends when that animation reports back, not when the delay is over.
  house->TempHideBuild();
  delayedStep_ = CallAfter(kBuildDelay, house, [house] {
    house->PlayBuildAnim([] { EndStep(TutorialStatus::WaitHouseBuild); });
  });
}

void GuideWindow::GuideToWorker() {
  if (!NeedsWorker()) {
    EndStep(TutorialStatus::UnlockFirstWorker);
    // Counts only if the first call has already moved the status on to ClickTruckPanel, so the two
    // must keep this order. Together they pass over both steps for a player who has a worker.
    EndStep(TutorialStatus::ClickTruckPanel);
  } else if (const auto window = UpgradeHouseWindow::Instance()) {
    PointAt(window->GetWorkerCountRectTrans(), kHoleSize);
  }
}

void GuideWindow::GuideToTruck() {
  const Handle<UpgradeHouseWindow> window = UpgradeHouseWindow::Instance();
  if (!window || !NeedsTruck()) {
    // With no house window to point into, or with the factory unlocked already, waiting here would
    // hold the tutorial up.
    EndStep(TutorialStatus::UnlockFirstTruck);
    return;
  }
  // A player who had a worker already was never asked to turn the page, and now cannot.
  window->ShowPage(UpgradeHouseWindow::Page::Trucks);
  // The button's rectangle is asked for after the delay, when the page has settled, and not now.
  delayedStep_ = CallAfter(kTruckPageDelay, window, Guard(this, [this, window] {
                             PointAt(window->GetFirstTruckUnlockRectTrans(), kHoleSize);
                           }));
}

void GuideWindow::SetSideTutorialTarget(Node* target, Vec2 maskSize) {
  // Hides the text of an earlier target, so SetTipsDesc has to be called after this method, not
  // before.
  NQTools::SetExpandActive(tipGO_, false);
  PointAt(target, maskSize);
}

void GuideWindow::SetTipsDesc(std::string_view key) {
  if (!tipGO_ || !maskRectTrans_) return;
  Util::SetText(tipGO_->Require<Text>("Text (1)"), key);
  // Taken from where the hole is at this moment, so the target must be set already. A hole at
  // (100, 50) puts the text at (100, 250).
  tipGO_->SetLocalPosition(maskRectTrans_->GetNode().LocalPosition() + kTipOffset);
  tipGO_->SetActive(true);
}

void GuideWindow::PointAt(Node* target, Vec2 maskSize) {
  SetMask(target, maskSize);
  SetClickGO(true);
}

void GuideWindow::Watch() {
  SetMask(nullptr, kWholeScreen);
  SetClickGO(false);
}

void GuideWindow::SetMask(Node* target, Vec2 maskSize) {
  target_ = target;
  if (maskRectTrans_) maskRectTrans_->SetSize(maskSize);
  // Places the hole at once instead of leaving it at the old spot until the next LateUpdate. A
  // null target changes the size alone.
  FollowTarget();
}

void GuideWindow::SetClickGO(bool show) { NQTools::SetExpandActive(click2GO_, show); }

void GuideWindow::FollowTarget() {
  if (!target_ || !maskRectTrans_) return;
  Node* mask = &maskRectTrans_->GetNode();
  // A control already has a place in the UI, while the position of a world object must first be
  // converted to one.
  if (target_->GetLayer() == Layer::UI) {
    NQTools::SetRectTransformPosition(mask, target_);
  } else {
    NQTools::SetWorldPositionToUI(mask, target_->Position());
  }
}

// The player cannot move the camera during a tutorial.
void GuideWindow::BringTargetIntoView() const {
  if (!target_ || target_->GetLayer() == Layer::UI) return;
  CameraViewMgr& camera = CameraViewMgr::Instance();
  // This runs each frame while the overlay is shown, so the camera is left alone as long as the
  // target is in view.
  if (!camera.IsWorldPointInView(target_->Position())) camera.LookAtTarget(target_->Position());
}

}  // namespace millrace
