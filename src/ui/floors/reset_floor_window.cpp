/*
 * Shows a floor's present and next prestige stage, and upgrades the floor once a rewarded ad has
 * paid out. SetData and a change of language both lead to Refresh, which rewrites the texts and
 * the icon from the floor. The tap only starts the ad; the upgrade itself runs in the reward
 * callback, on the floor that was captured at the tap.
 */
#include "ui/floors/reset_floor_window.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/factory/floor_info.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/text/ref_language.h"
#include "foundation/util.h"

namespace millrace {

const RegisterComponent<ResetFloorWindow> kResetFloorWindow;

void ResetFloorWindow::InitMsg() {
  bindings.Click(GetNode().Require<PointerTarget>("Root/BG/btnClose"), this,
                 &ResetFloorWindow::CloseWindow);
  bindings.Click(GetNode().Require<PointerTarget>("Root/BG/Buttons/btnAD"), this,
                 &ResetFloorWindow::OnResetClick);
  // Undone on closing like the taps, so a closed window misses a change of language; the next
  // SetData writes the texts anew.
  bindings.Message(SendType::LangChange, this, &ResetFloorWindow::Refresh);
}

void ResetFloorWindow::SetData(FloorInfo* info) {
  floorInfo_ = info;
  Refresh();
}

void ResetFloorWindow::Refresh() {
  // Without a floor the controls keep what they last showed.
  if (!floorInfo_) return;
  const Node& window = GetNode();
  // At stage 3 the window reads "Stage 3" with the word for the maximum, then "Stage 4" as the
  // next, beside the sprite "ranking4".
  const int stage = floorInfo_->PrestigeLv();
  Util::SetTextFormat(window.Require<Text>("Root/BG/txtCurStage"), "Stage {0} - {1}", stage,
                      RefLanguage::GetValue("MAX"));
  Util::SetTextFormat(window.Require<Text>("Root/BG/BG/txtNextStage"), "Stage {0}", stage + 1);
  Util::SetTextFormat(window.Require<Text>("Root/BG/BG/txtProfit"), "Profit x {0}",
                      FloorInfo::kPrestigeMul);
  Util::SetSprite(window.Require<Image>("Root/BG/BG/imgIcon"), fmt::format("ranking{}", stage + 1));
}

void ResetFloorWindow::OnResetClick() {
  if (!floorInfo_) return;
  // The reward comes later, when the window may be showing another floor.
  MyAdManager::Instance().ShowRewardAD(AdType::Prestige, Guard(this, [this, floor = floorInfo_] {
                                         // Asked when the reward arrives, because the floor may
                                         // have changed during the ad. The window closes whether
                                         // or not it upgrades.
                                         if (floor->CanPrestigeUpgrade()) floor->PrestigeUpgrade();
                                         CloseWindow();
                                       }));
}

}  // namespace millrace
