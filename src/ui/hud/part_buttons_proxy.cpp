#include "ui/hud/part_buttons_proxy.h"

#include <algorithm>

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "foundation/nq_tools.h"
#include "ui/widgets/controls.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"
#include "world/house/factory_house_proxy.h"

namespace millrace {
namespace {

constexpr float kVisibilityCheckSeconds = 0.2f;
constexpr Vec2 kWholeViewport{0, 1};
constexpr Vec2 kHouseScreenPosition{0.5f, 0.7f};

const FactoryHouseProxy* CurrentHouse() {
  const FactoryView* view = FactoryViewMgr::Instance().GetCurrentFactoryView();
  return view ? view->GetFactoryHouseProxy() : nullptr;
}

Handle<Node> HouseRoot() {
  const FactoryHouseProxy* house = CurrentHouse();
  return house ? house->houseRoot : nullptr;
}

bool CanBuy(const std::unique_ptr<FloorInfo>& floor) {
  if (floor->IsMax()) return false;
  return (floor->State() == FloorState::Lock && floor->CanUnlock()) ||
         (floor->State() == FloorState::Unlock && floor->CanUpgrade());
}

bool HasMainAreaUpgradeableObject() {
  if (const auto* house = CurrentHouse(); house && house->HasUpgradeableObject()) return true;
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  return factory && std::ranges::any_of(factory->Floors(), CanBuy);
}

bool IsOnScreen(const Node* target) {
  return target && CameraViewMgr::Instance().IsWorldPointInView(target->Position(), kWholeViewport,
                                                                kWholeViewport);
}

}  // namespace

PartButtonsProxy::PartButtonsProxy(const Node& window, ParkSource findPark)
    : findPark_(std::move(findPark)),
      btnPart1_(window.Require<PointerTarget>("Root/Bottom/btn_part1")),
      btnPart2_(window.Require<PointerTarget>("Root/Bottom/btn_part2")),
      btnPart1Sign_(window.Require("Root/Bottom/btn_part1/sign")),
      btnPart2Sign_(window.Require("Root/Bottom/btn_part2/sign")) {}

void PartButtonsProxy::Bind(Bindings& bindings) {
  const auto signButton = btnPart2Sign_ ? btnPart2Sign_->Get<PointerTarget>() : nullptr;
  bindings.Click(btnPart1_, this, &PartButtonsProxy::OnBtnPart1Click);
  bindings.Click(signButton ? signButton : btnPart2_, this, &PartButtonsProxy::OnBtnPart2Click);

  using enum SendType;
  bindings.Messages({FloorUnlock, FloorUpgrade, GoldChange, RefreshHouseUpgradeView,
                     RefreshTruckUpgradeView, FactoryRecycleModuleStateRefresh, UnlockAllView,
                     FactoryChange},
                    this, &PartButtonsProxy::Refresh);
}

void PartButtonsProxy::Refresh() {
  const std::optional<Park> park = FindPark();
  isRecycleModuleUnlocked_ = park.has_value();
  NQTools::SetExpandActive(btnPart1Sign_, park && HasMainAreaUpgradeableObject());
  NQTools::SetExpandActive(btnPart2Sign_, park && park->hasGoldUpgradeableItem);
  RefreshVisibility(park);
}

void PartButtonsProxy::Update() {
  if (!isRecycleModuleUnlocked_ || FrameTime::UnscaledNow() < nextVisibilityCheckTime_) return;
  nextVisibilityCheckTime_ = FrameTime::UnscaledNow() + kVisibilityCheckSeconds;
  RefreshVisibility(FindPark());
}

void PartButtonsProxy::RefreshVisibility(const std::optional<Park>& park) {
  SetShown(btnPart1_, park && !IsOnScreen(HouseRoot()));
  SetShown(btnPart2_, park && !IsOnScreen(park->target));
}

void PartButtonsProxy::OnBtnPart1Click() {
  if (const Handle<Node> house = HouseRoot()) {
    CameraViewMgr::Instance().LookAtTarget(house->Position(), kHouseScreenPosition);
  }
}

void PartButtonsProxy::OnBtnPart2Click() {
  if (const auto park = FindPark(); park && park->target) {
    CameraViewMgr::Instance().LookAtTarget(park->target->Position());
  }
}

}  // namespace millrace
