/*
 * Binds a pad to one floor and keeps its hints, figures and buttons in step with that floor's
 * model. Refresh is the common entry: it always settles the hints, but fills in the panel only
 * while the pad is open. SetOpen flips isOpen first and then animates the panel, refreshing before
 * and after the movement. Hints and panel share one pulse tween, which works because the upgrade
 * hint is ruled out while the pad is open.
 */
#include "world/panels/floor_ui.h"

#include "economy/factory/floor_info.h"
#include "economy/settings_mgr.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/graphics/ui_particles.h"
#include "foundation/nq_tools.h"
#include "foundation/shell.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/floors/reset_floor_window.h"
#include "ui/framework/window_mgr.h"
#include "ui/widgets/click_proxy.h"
#include "ui/widgets/controls.h"
#include "world/factory_view.h"
#include "world/floor_view.h"
#include "world/panels/total_floor_ui_control_proxy.h"
#include "world/pulse.h"
#include "world/scene_lookup.h"

namespace millrace {
namespace {

// The panel's full size in the world; opening scales up to it from 0 and closing goes back down.
constexpr float kOpenScale = 0.025f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kHintPulseScale = 1.05f;

}  // namespace

FloorUI::FloorUI(Node* itemGO)
    : ItemGO(itemGO),
      Trans(itemGO),
      coreGO_(itemGO->Require("UpgradePad")),
      txtLevel_(itemGO->Require<Text>("UpgradePad/level/level")),
      txtCost_(itemGO->Require<Text>("UpgradePad/btnUpgrade/Text")),
      txtIncome_(itemGO->Require<Text>("UpgradePad/TextEfficiency")),
      fillBG_(itemGO->Require("UpgradePad/fillBg")),
      imgFill_(itemGO->Require<Image>("UpgradePad/fillBg/fill")),
      imgMedal_(itemGO->Require<Image>("UpgradePad/level/IconMedal")),
      btnReset_(itemGO->Require<Button>("UpgradePad/btnReset")),
      btnUpgrade_(itemGO->Require<Button>("UpgradePad/btnUpgrade")),
      btnUpgrade_Inactive_(itemGO->Require("UpgradePad/btnUpgrade/inactive")),
      psCoin_(itemGO->Find<UiParticles>("UpgradePad/btnUpgrade/FX_getCoin2/getcash")),
      tipsTotalGO_(itemGO->Require("UpgradeTips")),
      upgradeTipsGO_(itemGO->Require("UpgradeTips/btn_normal")),
      resetTipsGO_(itemGO->Require("UpgradeTips/btn_reset")) {
  for (const Node* slot : RequireChildrenOf(*itemGO, "UpgradePad/stars")) {
    // Keeps the first child of each slot, so that switching a star off leaves the slot itself in
    // place.
    starList_.push_back(slot->Child(0));
  }
  itemGO->GetOrAdd<ClickProxy>()->OnMouseUpAsButtonEvent.Add(this, &FloorUI::OnClickAreaClick);
  if (btnReset_) btnReset_->onClick.Add(this, &FloorUI::OnResetClick);
  if (btnUpgrade_) btnUpgrade_->onClick.Add(this, &FloorUI::OnUpgradeClick);
  NQTools::SetExpandActive(coreGO_, false);
}

void FloorUI::SetData(FloorView* floorView) {
  floorView_ = floorView;
  floorInfo_ = floorView->FloorInfo;
  // From here on floorInfo_ is null, and the refreshes and tap handlers return early on that.
  if (!floorInfo_) return Log::Error("FloorInfo is null!");
  Refresh();
  // A pad starts closed. This also puts away a panel that ClearData left showing, as that hides
  // only the outer node.
  NQTools::SetExpandActive(coreGO_, false);
  NQTools::SetExpandActive(ItemGO, true);
}

void FloorUI::ClearData() {
  floorView_ = nullptr;
  floorInfo_ = nullptr;
  isOpen = false;
  // Ends a movement in progress, which would otherwise go on to work on a pad that has been
  // cleared.
  openTween_.Kill();
  NQTools::SetExpandActive(ItemGO, false);
}

void FloorUI::Refresh() {
  if (!floorInfo_) return;
  RefreshHints();
  if (isOpen) RefreshPanel();
}

// Relies on Refresh having checked floorInfo_, as RefreshPanel does too.
void FloorUI::RefreshHints() {
  const bool upgradeHint = !isOpen && floorInfo_->CanUpgrade();
  const bool resetHint = !isOpen && floorInfo_->CanPrestigeUpgrade();
  NQTools::SetExpandActive(upgradeTipsGO_, upgradeHint);
  NQTools::SetExpandActive(resetTipsGO_, resetHint);
  // The parent of both hints is shown when either is due. Only an upgrade hint starts the pulse; a
  // reset hint alone does not.
  NQTools::SetExpandActive(tipsTotalGO_, upgradeHint || resetHint);
  if (upgradeHint) PlayLoopScale(scaleTween_, tipsTotalGO_, kHintPulseScale, upgradeTipsGO_);
}

void FloorUI::RefreshPanel() {
  const FloorInfo& floor = *floorInfo_;
  SetLabel(txtIncome_, ToolMgr::ACNum(floor.GetPerSecondIncome()) + "/S");
  Util::SetTextFormat(txtLevel_, "Lv{0}", floor.Level());
  if (floor.IsMax()) {
    Util::SetText(txtCost_, "Max");
  } else {
    SetLabel(txtCost_, ToolMgr::ACNum(floor.GetUpgradeCost()));
  }

  // Stars fill from the front: a step of 3 lights indexes 0 to 2. A step beyond the number of
  // stars just lights them all.
  for (int i = 0; i < std::ssize(starList_); ++i)
    NQTools::SetExpandActive(starList_[i], i < floor.GetShowStep());
  if (imgFill_) imgFill_->SetFillAmount(floor.GetStepProgress());

  // An offered reset takes the place of the upgrade button and the progress bar. The inactive
  // overlay is then off as well, even if no upgrade is possible.
  const bool offersReset = floor.CanPrestigeUpgrade();
  NQTools::SetExpandActive(fillBG_, !offersReset);
  SetShown(btnUpgrade_, !offersReset);
  NQTools::SetExpandActive(btnUpgrade_Inactive_, !offersReset && !floor.CanUpgrade());
  SetShown(btnReset_, offersReset);

  const int prestige = floor.PrestigeLv();
  SetShown(imgMedal_, prestige > 0);
  // Prestige 2 uses the sprite "ranking2". At 0 the medal is hidden and no sprite is asked for.
  if (prestige > 0) Util::SetSprite(imgMedal_, fmt::format("ranking{}", prestige));

  // The check is needed because the button is dereferenced here to reach its node.
  if (btnUpgrade_) PulseWhileAffordable(scaleTween_, &btnUpgrade_->GetNode(), floor.CanUpgrade());
}

// Updates this one label without the rest of the panel, and does not depend on the pad being open.
void FloorUI::RefreshIncome() {
  if (floorInfo_) SetLabel(txtIncome_, ToolMgr::ACNum(floorInfo_->GetPerSecondIncome()) + "/s");
}

void FloorUI::SetOpen(bool open) {
  // Besides a movement in progress, this turns away a request for the state the panel is already
  // in, so no animation is replayed.
  if (openTween_.IsActive() || !coreGO_ || open == coreGO_->ActiveSelf()) return;
  isOpen = open;
  // Runs after isOpen has changed and before the panel appears: an opening pad drops its hints and
  // shows current figures from its first frame, and a closing one gets its hints back at once.
  Refresh();
  coreGO_->SetActive(true);
  coreGO_->SetLocalScale(Vec3(open ? 0 : kOpenScale));
  openTween_ = tween::Scale(coreGO_, open ? kOpenScale : 0, kOpenSeconds)
                   .SetEase(open ? Ease::OutBack : Ease::InBack)
                   .SetOwner(this)
                   .OnComplete([this] {
                     // Hides the panel only after it has shrunk; after opening it simply stays
                     // active. The refresh that follows picks up what changed during the movement.
                     coreGO_->SetActive(isOpen);
                     Refresh();
                   });
}

void FloorUI::OnClickAreaClick() {
  Log::Warning("点击到了UI显示区域");
  if (isOpen || !floorInfo_) return;
  // The pad does not open itself but hands its floor's ID to the proxy shared by the factory's
  // pads. A tap on a pad that is already open never gets here.
  floorView_->factoryView->totalFloorUIControlProxy->SwitchOpenFloorUI(
      floorInfo_->RefFloor().FloorID);
}

void FloorUI::OnUpgradeClick() {
  if (!floorInfo_ || !floorInfo_->CanUpgrade()) return;
  // The coin effect and the vibration come after this return, so they play only for an upgrade
  // that went through.
  if (!floorInfo_->TryUpgrade()) return shell::ShowMsgTip("Not much cash");
  if (psCoin_) psCoin_->Play();
  SettingsMgr::Instance().PlayVibrate(Haptic::Light);
}

void FloorUI::OnResetClick() {
  if (!floorInfo_) return;
  const auto window = WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
  // Nothing is reset here; the window is given the floor and takes it from there. It may fail to
  // open, hence the check.
  if (window) window->SetData(floorInfo_);
}

}  // namespace millrace
