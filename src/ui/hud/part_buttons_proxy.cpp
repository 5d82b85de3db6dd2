/*
 * Decides when the two signposts and their badges show, and moves the camera when one is tapped.
 * Refresh runs on messages and sets the badges, the cached unlock flag and the visibility; Update
 * repeats only the visibility check at short intervals, since what is on screen depends on the
 * camera. The helpers look up the current house and park at every call, so no pointer to them is
 * kept across a change of factory.
 */
#include "ui/hud/part_buttons_proxy.h"

#include <algorithm>

#include "economy/factory/factory_mgr.h"
#include "economy/factory/floor_offer.h"
#include "engine/core/frame_time.h"
#include "foundation/nq_tools.h"
#include "recycle/factory_recycle_module.h"
#include "ui/widgets/controls.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view.h"
#include "world/factory_view_mgr.h"
#include "world/house/factory_house_proxy.h"

namespace millrace {
namespace {

// In seconds of unscaled time.
constexpr float PART_BUTTON_VISIBILITY_CHECK_INTERVAL = 0.2f;
// One range for both axes: a point between 0 and 1 on each is on screen.
constexpr float PART_BUTTON_VIEWPORT_MIN = 0;
constexpr float PART_BUTTON_VIEWPORT_MAX = 1;

const FactoryHouseProxy* CurrentHouse() {
  const FactoryView* view = FactoryViewMgr::Instance().GetCurrentFactoryView();
  return view ? view->GetFactoryHouseProxy() : nullptr;
}

Handle<Node> HouseRoot() {
  const FactoryHouseProxy* house = CurrentHouse();
  return house ? house->houseRoot : nullptr;
}

// Null unless the current factory's park is usable.
const FactoryRecycleModule* UnlockedPark() {
  const FactoryRecycleModule* park = FactoryRecycleModule::Current();
  return park && park->IsModuleUnlocked() ? park : nullptr;
}

// What can be upgraded in the park, or else its root.
Handle<Node> ParkTarget() {
  // The same lookup serves the screen test and the tap, so a tap leads to the kind of place whose
  // absence brought up the button.
  const FactoryRecycleModule* park = UnlockedPark();
  if (!park) return nullptr;
  const Handle<Node> affordable = park->TryGetGoldUpgradeableTarget();
  return affordable ? affordable : park->ParkRootTransform();
}

bool HasMainAreaUpgradeableObject() {
  // The house is asked first; the floors are searched only if it has nothing to offer, up to the
  // first that can be bought now.
  if (const auto* house = CurrentHouse(); house && house->HasUpgradeableObject()) return true;
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  return factory && std::ranges::any_of(factory->Floors(),
                                        [](const auto& floor) { return CanBuyNow(*floor); });
}

// Tests the target's position alone, not its extent. A null target counts as off screen.
bool IsOnScreen(const Node* target) {
  constexpr Vec2 kRange{PART_BUTTON_VIEWPORT_MIN, PART_BUTTON_VIEWPORT_MAX};
  return target && CameraViewMgr::Instance().IsWorldPointInView(target->Position(), kRange, kRange);
}

}  // namespace

PartButtonsProxy::PartButtonsProxy(const Node& window)
    : btnPart1_(window.Require<PointerTarget>("Root/Bottom/btn_part1")),
      btnPart2_(window.Require<PointerTarget>("Root/Bottom/btn_part2")),
      btnPart1Sign_(window.Require("Root/Bottom/btn_part1/sign")),
      btnPart2Sign_(window.Require("Root/Bottom/btn_part2/sign")) {}

void PartButtonsProxy::Bind(Bindings& bindings) {
  const auto signButton = btnPart2Sign_ ? btnPart2Sign_->Get<PointerTarget>() : nullptr;
  bindings.Click(btnPart1_, this, &PartButtonsProxy::OnBtnPart1Click);
  bindings.Click(signButton ? signButton : btnPart2_, this, &PartButtonsProxy::OnBtnPart2SignClick);

  using enum SendType;
  // WorkerUpgradeView sends both of the upgrade view messages after a purchase, which brings the
  // badges here up to date.
  bindings.Messages(
      {FloorUnlock, FloorUpgrade, GoldChange, RefreshHouseUpgradeView, RefreshTruckUpgradeView,
       FactoryRecycleModuleStateRefresh, UnlockAllView, FactoryChange},
      this, &PartButtonsProxy::Refresh);
}

void PartButtonsProxy::Refresh() {
  const FactoryRecycleModule* park = UnlockedPark();
  isRecycleModuleUnlocked_ = park != nullptr;
  // Without an unlocked park both badges stay off, even if the house has something to buy.
  NQTools::SetExpandActive(btnPart1Sign_, park && HasMainAreaUpgradeableObject());
  NQTools::SetExpandActive(btnPart2Sign_, park && park->HasGoldUpgradeableItem());
  RefreshPartButtonVisibility();
}

void PartButtonsProxy::Update() {
  // While the park is locked Refresh has already hidden both buttons, so there is nothing to poll.
  if (!isRecycleModuleUnlocked_ || FrameTime::UnscaledNow() < nextPartButtonVisibilityCheckTime_)
    return;
  // A check at 10.0 s puts the next one at about 10.2 s.
  nextPartButtonVisibilityCheckTime_ =
      FrameTime::UnscaledNow() + PART_BUTTON_VISIBILITY_CHECK_INTERVAL;
  RefreshPartButtonVisibility();
}

void PartButtonsProxy::RefreshPartButtonVisibility() {
  const bool hasPark = UnlockedPark() != nullptr;
  SetShown(btnPart1_, hasPark && !IsOnScreen(HouseRoot()));
  SetShown(btnPart2_, hasPark && !IsOnScreen(ParkTarget()));
}

void PartButtonsProxy::OnBtnPart1Click() {
  if (const FactoryHouseProxy* house = CurrentHouse()) house->LookAtHouse();
}

void PartButtonsProxy::OnBtnPart2SignClick() {
  if (const Handle<Node> target = ParkTarget()) {
    CameraViewMgr::Instance().LookAtTarget(target->Position());
  }
}

}  // namespace millrace
