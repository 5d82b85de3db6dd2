#include "world/panels/floor_ui.h"

#include "economy/factory/floor_info.h"
#include "economy/settings_mgr.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_particles.h"
#include "foundation/nq_tools.h"
#include "foundation/shell.h"
#include "foundation/tool_mgr.h"
#include "foundation/util.h"
#include "ui/widgets/click_proxy.h"
#include "ui/floors/reset_floor_window.h"
#include "ui/framework/window_mgr.h"
#include "world/factory_view.h"
#include "world/floor_view.h"
#include "world/panels/total_floor_ui_control_proxy.h"
#include "world/pulse.h"
#include "world/scene_lookup.h"

namespace millrace {
namespace {

constexpr float kOpenScale = 0.025f;
constexpr float kOpenSeconds = 0.3f;
constexpr float kHintPulseScale = 1.05f;

constexpr auto Show = [](Node* node, bool shown) { NQTools::SetExpandActive(node, shown); };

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
    starList_.push_back(slot->Child(0));
  }
  itemGO->GetOrAdd<ClickProxy>()->OnMouseUpAsButtonEvent.Add(this, &FloorUI::OnClickAreaClick);
  if (btnReset_) btnReset_->onClick.Add(this, &FloorUI::OnResetClick);
  if (btnUpgrade_) btnUpgrade_->onClick.Add(this, &FloorUI::OnUpgradeClick);
  Show(coreGO_, false);
}

void FloorUI::SetData(FloorView* floorView) {
  floorView_ = floorView;
  floorInfo_ = floorView->FloorInfo;
  if (!floorInfo_) return Log::Error("FloorInfo is null!");
  Refresh();
  Show(coreGO_, false);
  Show(ItemGO, true);
}

void FloorUI::ClearData() {
  floorView_ = nullptr;
  floorInfo_ = nullptr;
  isOpen = false;
  openTween_.Kill();
  Show(ItemGO, false);
}

void FloorUI::Refresh() {
  if (!floorInfo_) return;
  RefreshHints();
  if (isOpen) RefreshPanel();
}

void FloorUI::RefreshHints() {
  const bool upgradeHint = !isOpen && floorInfo_->CanUpgrade();
  const bool resetHint = !isOpen && floorInfo_->CanPrestigeUpgrade();
  Show(upgradeTipsGO_, upgradeHint);
  Show(resetTipsGO_, resetHint);
  Show(tipsTotalGO_, upgradeHint || resetHint);
  if (upgradeHint) PulseWhileShown(scaleTween_, tipsTotalGO_, kHintPulseScale, upgradeTipsGO_);
}

void FloorUI::RefreshPanel() {
  const FloorInfo& floor = *floorInfo_;
  txtIncome_->SetText(ToolMgr::ACNum(floor.GetPerSecondIncome()) + "/S");
  Util::SetTextFormat(txtLevel_, "Lv{0}", floor.Level());
  if (floor.IsMax()) {
    Util::SetText(txtCost_, "Max");
  } else {
    txtCost_->SetText(ToolMgr::ACNum(floor.GetUpgradeCost()));
  }

  for (int i = 0; i < std::ssize(starList_); ++i) Show(starList_[i], i < floor.GetShowStep());
  imgFill_->SetFillAmount(floor.GetStepProgress());

  const bool offersReset = floor.CanPrestigeUpgrade();
  Show(fillBG_, !offersReset);
  Show(&btnUpgrade_->GetNode(), !offersReset);
  Show(btnUpgrade_Inactive_, !offersReset && !floor.CanUpgrade());
  Show(&btnReset_->GetNode(), offersReset);

  const int prestige = floor.PrestigeLv();
  Show(&imgMedal_->GetNode(), prestige > 0);
  if (prestige > 0) Util::SetSprite(imgMedal_, fmt::format("ranking{}", prestige));

  PulseWhileAffordable(scaleTween_, &btnUpgrade_->GetNode(), floor.CanUpgrade());
}

void FloorUI::RefreshIncome() {
  if (floorInfo_) txtIncome_->SetText(ToolMgr::ACNum(floorInfo_->GetPerSecondIncome()) + "/s");
}

void FloorUI::SetOpen(bool open) {
  if (openTween_.IsActive() || !coreGO_ || open == coreGO_->ActiveSelf()) return;
  isOpen = open;
  Refresh();
  coreGO_->SetActive(true);
  coreGO_->SetLocalScale(Vec3(open ? 0 : kOpenScale));
  openTween_ = tween::Scale(coreGO_, open ? kOpenScale : 0, kOpenSeconds)
                   .SetEase(open ? Ease::OutBack : Ease::InBack)
                   .SetOwner(this)
                   .OnComplete([this] {
                     coreGO_->SetActive(isOpen);
                     Refresh();
                   });
}

void FloorUI::OnClickAreaClick() {
  Log::Warning("点击到了UI显示区域");
  if (isOpen || !floorInfo_) return;
  floorView_->factoryView->totalFloorUIControlProxy->SwitchOpenFloorUI(floorInfo_->RefFloor().FloorID);
}

void FloorUI::OnUpgradeClick() {
  if (!floorInfo_ || !floorInfo_->CanUpgrade()) return;
  if (!floorInfo_->TryUpgrade()) return shell::ShowMsgTip("Not much cash");
  if (psCoin_) psCoin_->Play();
  SettingsMgr::Instance().PlayVibrate(Haptic::Light);
}

void FloorUI::OnResetClick() {
  if (!floorInfo_) return;
  const auto window = WindowMgr::Instance().OpenWindow<ResetFloorWindow>();
  if (window) window->SetData(floorInfo_);
}

}  // namespace millrace
