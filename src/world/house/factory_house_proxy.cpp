/*
 * Runs the house: the upgrade hint, the build scene and the tap that opens its window. The
 * constructor finds the nodes and leaves the house hidden until SetData binds a factory and
 * listens for changes that affect the hint. ClearData stops listening. While
 * alwaysHideUpgradeTips_ is set, from TempHideBuild to the end of the build, the hint stays away
 * whatever can be bought.
 */
#include "world/house/factory_house_proxy.h"

#include "economy/factory/factory_info.h"
#include "economy/factory/floor_offer.h"
#include "economy/factory/truck_info.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "foundation/util.h"
#include "ui/framework/window_mgr.h"
#include "ui/house/upgrade_house_window.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "ui/widgets/click_proxy.h"
#include "world/camera/camera_view_mgr.h"
#include "world/pulse.h"
#include "world/scene_lookup.h"

namespace millrace {
namespace {

// The swap to the finished house waits for this time and not for a signal from the animation, so
// it has to fit the animation's length.
constexpr float kBuildSeconds = 4.67f;
constexpr float kTipPulseScale = 1.1f;
// Above the window that a tap opens.
constexpr Vec2 kFocusViewportPos{0.5f, 0.7f};
constexpr float kFocusCameraSize = 16;

}  // namespace

FactoryHouseProxy::FactoryHouseProxy(Node* itemGO)
    : ViewBase(itemGO),
      houseRoot(itemGO->Require("house_1_root")),
      workerSpawnPos(itemGO->Require("WorkerSpawnPos")),
      mainHouseTrans_(itemGO->Require("house_1_root/house_1")),
      aniHouseTrans_(itemGO->Require("house_1_root/house_1_build")),
      upgradeTipsTrans_(itemGO->Require("house_1_root/btn_Upgrade")),
      submitPosList_(RequireChildrenOf(*itemGO, "BaseSubmitGroup")) {
  if (const auto area =
          Util::AddMissingComponent<ClickProxy>(itemGO->Require("house_1_root/ClickArea"))) {
    // Subscribed once here and not in SetData, so that repeated visits do not add up handlers.
    area->OnMouseUpAsButtonEvent.Add(this, &FactoryHouseProxy::OnClick);
  }
  itemGO->SetActive(false);
}

void FactoryHouseProxy::SetData(FactoryInfo* factoryInfo) {
  factoryInfo_ = factoryInfo;
  ItemGO->SetActive(true);
  // The messages below report only later changes, so the first state is worked out directly.
  RefreshUpgradeTips();
  Send::RegisterMsg(SendType::RefreshHouseUpgradeView, this,
                    &FactoryHouseProxy::RefreshUpgradeTips);
  Send::RegisterMsg(SendType::GoldChange, this, &FactoryHouseProxy::RefreshUpgradeTips);
}

void FactoryHouseProxy::ClearData() {
  buildTween_.Kill();
  Send::UnregisterAll(this);
}

// Answers false without a factory, so the hint can be refreshed before SetData.
bool FactoryHouseProxy::HasWorkerUpgrade() const {
  return factoryInfo_ && std::ranges::any_of(factoryInfo_->factoryHouseInfo.GetHouseDataList(),
                                             &HouseDataBase::CanUpgrade);
}

bool FactoryHouseProxy::HasTruckUpgrade() const {
  return factoryInfo_ &&
         std::ranges::any_of(factoryInfo_->factoryHouseInfo.TruckInfoDic(), [](const auto& entry) {
           // An entry may hold no truck, and is then passed over.
           return entry.second && CanBuyNow(*entry.second);
         });
}

void FactoryHouseProxy::RefreshUpgradeTips() {
  const bool shown = !alwaysHideUpgradeTips_ && HasUpgradeableObject();
  NQTools::SetExpandActive(upgradeTipsTrans_, shown);
  if (shown) PlayLoopScale(scaleTween_, upgradeTipsTrans_, kTipPulseScale, upgradeTipsTrans_);
}

void FactoryHouseProxy::TempHideBuild() {
  // Set before ShowModel, which refreshes the hint and would otherwise show it over an empty
  // place.
  alwaysHideUpgradeTips_ = true;
  ShowModel(nullptr);
}

void FactoryHouseProxy::PlayBuildAnim(Action onCallBack) {
  ShowModel(aniHouseTrans_);
  // A build started again replaces the running one, so two sequences do not both swap the models.
  buildTween_.Kill();
  buildTween_ =
      Sequence::Create(this).AppendInterval(kBuildSeconds).AppendCallback([this, onCallBack] {
        // Lowered before ShowModel, so that the refresh in there can bring the hint back.
        alwaysHideUpgradeTips_ = false;
        ShowModel(mainHouseTrans_);
        if (onCallBack) onCallBack();
      });
}

void FactoryHouseProxy::ShowModel(const Node* shown) {
  // Shows the model that matches and hides the other. Null matches neither, which hides both.
  for (Node* model : {mainHouseTrans_, aniHouseTrans_})
    NQTools::SetExpandActive(model, model == shown);
  RefreshUpgradeTips();
}

void FactoryHouseProxy::OnClick() {
  TutorialMgr& tutorial = TutorialMgr::Instance();
  // In the tutorial, a tap before the ClickHouse step does nothing. Later steps and normal play
  // let it through.
  if (tutorial.IsInTutorial() && tutorial.status < TutorialStatus::ClickHouse) return;

  OpenWindow();
  LookAtHouse();
  CameraViewMgr::Instance().SetCameraSize(kFocusCameraSize);
  // The tutorial moves on only after the window has been opened and the camera placed.
  if (tutorial.IsInTutorial()) tutorial.TryNextStatus(TutorialStatus::ClickHouse);
}

Handle<UpgradeHouseWindow> FactoryHouseProxy::OpenWindow() {
  const auto window = WindowMgr::Instance().OpenWindow<UpgradeHouseWindow>();
  if (window) window->SetData(factoryInfo_, this);
  return window;
}

void FactoryHouseProxy::OpenTruckPage() {
  // OpenWindow has already given the window its data, so the page is chosen on a filled window. If
  // none opened, nothing happens.
  if (const auto window = OpenWindow()) window->SelectTruckPage();
}

void FactoryHouseProxy::LookAtHouse() const {
  if (houseRoot) CameraViewMgr::Instance().LookAtTarget(houseRoot->Position(), kFocusViewportPos);
}

Handle<Node> FactoryHouseProxy::GetNearestSubmitPos(Vec3 pos) const {
  return NearestTo(pos, submitPosList_);
}

}  // namespace millrace
