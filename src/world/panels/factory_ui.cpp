/*
 * Shows what it takes to unlock a factory's next floor and passes taps on to that floor's model.
 * RefreshUI picks the floor, moves the panel to its unlock spot and chooses between the plain
 * price and the permit branch, where RefreshUnlock in turn chooses between the permit's price and
 * the running countdown. The chosen floor is kept in floorInfo_, which the buttons and the gold
 * message use without choosing again. Gold changes therefore touch only what shows whether the
 * floor can be unlocked.
 */
#include "world/panels/factory_ui.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/factory/factory_info.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/messages/send.h"
#include "foundation/nq_tools.h"
#include "foundation/shell.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"
#include "world/factory_view.h"
#include "world/ground/factory_unlock_proxy.h"
#include "world/pulse.h"

namespace millrace {
namespace {

constexpr Vec3 kLiftAboveSpot{0, 0.2f, 0};

}  // namespace

FactoryUI::FactoryUI(Node* itemGO)
    : ItemGO(itemGO),
      lock_(itemGO->Require("UnlockUI/buildUI")),
      btnUnlock_(itemGO->Require("UnlockUI/buildUI/btnUnlock")),
      btnUnlock_Inactive_(itemGO->Require("UnlockUI/buildUI/btnUnlock/inactive")),
      txtCost_(itemGO->Require<Text>("UnlockUI/buildUI/btnUnlock/num")),
      timeLock_(itemGO->Require("UnlockUI/TimeLock")),
      buildingPermit_(itemGO->Require("UnlockUI/TimeLock/BuildingPermit")),
      btnBuilding_(itemGO->Require("UnlockUI/TimeLock/BuildingPermit/btnPermit")),
      txtBuildingCost_(itemGO->Require<Text>("UnlockUI/TimeLock/BuildingPermit/btnPermit/num")),
      buildingPermitPending_(itemGO->Require("UnlockUI/TimeLock/BuildingPermitPending")) {
  // An absent parent or button is passed over. An empty path stands for the parent node itself.
  const auto bind = [this](Node* parent, std::string_view path, void (FactoryUI::*handler)()) {
    const auto button = parent ? parent->Require<Button>(path) : nullptr;
    if (button) button->onClick.Add(this, handler);
  };
  bind(btnUnlock_, "", &FactoryUI::Unlock);
  bind(btnBuilding_, "", &FactoryUI::Unlock);
  bind(buildingPermitPending_, "btnAD", &FactoryUI::OnADClick);
  bind(buildingPermitPending_, "btnDia", &FactoryUI::OnSkipClick);

  // Without the countdown branch these three handles stay empty, so code that uses them has to
  // allow for null.
  if (!buildingPermitPending_) return;
  txtTime_ = buildingPermitPending_->Require<Text>("countDownBG/countDown");
  imgTimeFill_ = buildingPermitPending_->Require<Image>("countDownBG/fill");
  txtSkipCost_ = buildingPermitPending_->Require<Text>("btnDia/num");
}

void FactoryUI::SetData(FactoryView* factoryView) {
  factoryView_ = factoryView;
  RefreshUI();
  Send::RegisterMsg(SendType::GoldChange, this, &FactoryUI::OnGoldChange);
}

void FactoryUI::ClearData() {
  Send::UnregisterAll(this);
  // Stops a delayed animator update that may still be waiting for its frame.
  coDelayAnim_.Stop();
  ItemGO->SetActive(false);
}

// More than a test: it replaces floorInfo_ and schedules the button animation. On the error path
// floorInfo_ keeps its earlier value, so callers must go by the result and not by the pointer.
bool FactoryUI::IsCanRefresh() {
  const FactoryInfo* factory = factoryView_ ? factoryView_->FactoryInfo : nullptr;
  if (!factory) {
    Log::Error("FactoryInfo is null!");
    return false;
  }
  floorInfo_ = factory->GetLastFloor(false);
  RefreshAnim();
  return floorInfo_;
}

bool FactoryUI::CanUnlock() const { return floorInfo_ && floorInfo_->CanUnlock(); }

void FactoryUI::RefreshUI() {
  // The floor is dereferenced only after IsCanRefresh has returned true; a missing floor and a
  // missing spot both end up as no spot and hide the panel.
  const auto spot =
      IsCanRefresh()
          ? factoryView_->factoryUnlockProxy->GetUnlockPosByFloorID(floorInfo_->GetFloorID())
          : std::nullopt;
  // Has to come before RefreshUnlock, which does nothing while the panel is inactive.
  ItemGO->SetActive(spot.has_value());
  if (!spot) return;
  ItemGO->SetPosition(spot->position + kLiftAboveSpot);

  const FloorState state = floorInfo_->State();
  // A locked floor with an unlock time of 0 skips the permit and shows its price at once; with a
  // time above 0 it needs the permit first. A floor already counting down stays in the permit
  // branch whatever its time.
  const bool needsPermit = state == FloorState::WaitCutDown ||
                           (state == FloorState::Lock && floorInfo_->TotalUnlockTime() > 0);
  if (needsPermit) {
    RefreshUnlock();
  } else {
    ShowUnlockCost(txtCost_);
  }
  NQTools::SetExpandActive(lock_, !needsPermit);
  NQTools::SetExpandActive(timeLock_, needsPermit);
  RefreshIcon();
  RefreshUnlockButton();
}

void FactoryUI::RefreshUnlock() {
  // Can be called without RefreshUI, so it chooses the floor again for itself. It does not move
  // the panel or switch between the two branches.
  if (!ItemGO->ActiveSelf() || !IsCanRefresh()) return;
  const bool waiting = floorInfo_->State() == FloorState::WaitCutDown;
  NQTools::SetExpandActive(buildingPermit_, !waiting);
  NQTools::SetExpandActive(buildingPermitPending_, waiting);
  if (waiting) {
    RefreshWaitCutDown();
  } else {
    ShowUnlockCost(txtBuildingCost_);
  }
}

void FactoryUI::ShowUnlockCost(Text* label) const {
  const double cost = floorInfo_->GetUnlockCost();
  if (cost > 0) {
    SetLabel(label, ToolMgr::ACNum(cost));
  } else {
    Util::SetText(label, "Free");
  }
}

void FactoryUI::RefreshWaitCutDown() {
  const float progress = floorInfo_->GetUnlockTimeProgress();
  // The total is multiplied by 60 to get seconds. A total of 10 with progress 0.25 leaves 0.75 *
  // 600 = 450 seconds, shown as "0:07:30", while the bar is a quarter full.
  SetLabel(txtTime_, CountdownText((1 - progress) * (floorInfo_->TotalUnlockTime() * 60)));
  if (imgTimeFill_) imgTimeFill_->SetFillAmount(progress);
  SetLabel(txtSkipCost_, ToolMgr::ACNum(floorInfo_->GetSkipUnlockTimeCost()));
}

std::string FactoryUI::CountdownText(float seconds) {
  // Fractions are cut off, so the last second already reads "0:00:00", and a negative rest is held
  // at zero. For 90061 seconds the parts are 25, 1501 % 60 = 1 and 1, giving "25:01:01".
  const int whole = std::max(TruncToInt(seconds), 0);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

void FactoryUI::RefreshIcon() {
  // Only even floor IDs have a machine number: floor 6 is machine 3 and uses "machine_3". For an
  // odd ID the icon and name are left as they were.
  if (floorInfo_->GetFloorID() % 2 != 0) return;
  const int machine = floorInfo_->GetFloorID() / 2;
  // Both cards are filled, whichever of them is showing.
  for (const Node* card : {lock_, buildingPermit_}) {
    Util::SetSprite(Util::GetChildControl<Image>(card, "icon"), fmt::format("machine_{}", machine));
    Util::SetTextFormat(Util::GetChildControl<Text>(card, "name"), "Machine {0}", machine);
  }
}

void FactoryUI::RefreshUnlockButton() {
  if (!floorInfo_) return;
  NQTools::SetExpandActive(btnUnlock_Inactive_, !CanUnlock());
  PulseWhileAffordable(scaleTween_, btnUnlock_, CanUnlock());
}

// A frame later, because an animator that has just been shown starts afresh.
void FactoryUI::RefreshAnim() {
  // One pending update is enough for several requests, since the callback reads CanUnlock when it
  // runs and not when it was scheduled.
  if (coDelayAnim_.IsRunning()) return;
  coDelayAnim_ = CallAfter(0, this, [this] {
    for (const Node* button : {btnBuilding_, btnUnlock_}) {
      const auto animator = Util::GetChildControl<Animator>(button, "");
      if (animator) animator->SetBool("Scale", CanUnlock());
    }
  });
}

void FactoryUI::OnGoldChange() {
  RefreshAnim();
  RefreshUnlockButton();
}

void FactoryUI::Unlock() {
  if (!floorInfo_) return;
  // Asked afresh at the tap, not taken from the state the button was last drawn in.
  if (!CanUnlock()) return shell::ShowMsgTip("Not much cash");
  floorInfo_->TryUnlock();
}

void FactoryUI::OnSkipClick() {
  if (!floorInfo_) return;
  if (!floorInfo_->CanSkipUnlockTime()) return shell::ShowMsgTip("Not much diamonds");
  floorInfo_->TrySkipUnlockTime(UnLockType::Diamond);
}

void FactoryUI::OnADClick() {
  if (!floorInfo_) return;
  // The reward comes later, so the callback is guarded by this panel and SuccessAD reads
  // floorInfo_ again. The skip goes to the floor that is current at that moment.
  MyAdManager::Instance().ShowRewardAD(AdType::skip_unlock_time,
                                       Guard(this, [this] { SuccessAD(); }));
}

void FactoryUI::SuccessAD() {
  if (floorInfo_) floorInfo_->TrySkipUnlockTime(UnLockType::AD);
}

}  // namespace millrace
