/*
 * Lays the prizes of SpinMgr out around a wheel and turns it to the drawn one after a rewarded ad.
 * OnPreOpen gives each slot its prize and angle. Spin finds the drawn prize among those slots by
 * address, works out the turn and leaves the payment to the tween's completion. While tweener_ is
 * active, taps on both buttons are ignored, so a prize is settled before the next draw or a close.
 */
#include "ui/spin/spin_window.h"

#include "economy/ads/my_ad_manager.h"
#include "economy/currency_mgr.h"
#include "economy/spin_mgr.h"
#include "engine/tween/tweens.h"
#include "engine/ui/graphics/image.h"
#include "foundation/nq_tools.h"
#include "foundation/tool_mgr.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/pad_scale.h"

namespace millrace {
namespace {

constexpr float kFullTurn = 360;
constexpr float kExtraDegrees = 3 * kFullTurn;
constexpr float kTurnSeconds = 3;
constexpr int kFlyingCoins = 20;

}  // namespace

const RegisterComponent<SpinWindow> kSpinWindow;

SpinView::SpinView(Node& slot)
    : itemGO_(&slot),
      imgIcon_(slot.Require<Image>("Image")),
      txtCount_(slot.Require<Text>("Text")) {}

void SpinView::SetData(const SpinInfo* info, float slotAngle) {
  spinInfo = info;
  angle = slotAngle;
  itemGO_->SetActive(info != nullptr);
  // A hidden slot keeps its old icon and text, which the next SetData with a prize replaces.
  if (!info) return;
  itemGO_->SetLocalEuler({0, 0, angle});
  if (info->refSpin.RewardType == RewardType::Diamond) {
    Util::SetSprite(imgIcon_, "diamond_11");
    SetLabel(txtCount_, FormatNumber(info->GetRewardValue()));
  } else if (info->refSpin.RewardType == RewardType::Coin) {
    Util::SetSprite(imgIcon_, "coin_02");
    SetLabel(txtCount_, ToolMgr::ACNum(info->GetRewardValue()));
  }
}

void SpinWindow::InitCtrl() {
  const Node& root = GetNode();
  btnClose_ = root.Require<PointerTarget>("Root/BG/btnClose");
  btnSpin_ = root.Require<PointerTarget>("Root/BG/btnHire");
  bgTrans_ = root.Require("Root/BG");
  win_ = root.Find("Root/BG/Win");
  spinParent_ = root.Require("Root/BG/spinBg");
  if (!spinParent_) return;
  for (Node* slot : spinParent_->Children()) viewList_.emplace_back(*slot);
}

void SpinWindow::OnPreOpen() {
  const std::vector<SpinInfo>& slots = SpinMgr::Instance().InfoList();
  // Eight prizes give a step of -45, so slot 2 lies at -90. An empty list gives 0 instead of a
  // division by zero.
  const float step = slots.empty() ? 0 : -kFullTurn / static_cast<float>(slots.size());
  for (std::size_t i = 0; i < viewList_.size(); ++i) {
    // Slots beyond the last prize get null, which hides them. The address is kept, so the list
    // must not be rebuilt while the window uses it.
    viewList_[i].SetData(i < slots.size() ? &slots[i] : nullptr, step * static_cast<float>(i));
  }
  NQTools::SetExpandActive(win_, false);
  ScaleForScreen(bgTrans_);
}

void SpinWindow::InitMsg() {
  bindings.Click(btnClose_, this, &SpinWindow::OnCloseClick);
  bindings.Click(btnSpin_, this, &SpinWindow::OnSpinClick);
}

void SpinWindow::OnCloseClick() {
  if (!tweener_.IsActive()) CloseWindow();
}

void SpinWindow::OnSpinClick() {
  if (tweener_.IsActive()) return;
  MyAdManager::Instance().ShowRewardAD(AdType::Spin, Guard(this, [this] { Spin(); }));
}

void SpinWindow::Spin() {
  // A second ad can be asked for in the moment before the first one's reward.
  tweener_.Complete();
  const int index = SpinMgr::Instance().GetSpinIndex();
  Log::Info("Get Spin: {}", index);
  const SpinInfo* prize = SpinMgr::Instance().GetSpinInfo(index);
  if (!prize || !spinParent_) return;
  NQTools::SetExpandActive(win_, false);
  // The wheel has to end at the opposite of the slot's angle, whatever its present turn. For a
  // slot at -90 and a wheel at 45 this is 90 - 45 + 1080 = 1125, which ends at 1170, or three full
  // turns and 90.
  const float degrees = -AngleOf(prize) - spinParent_->LocalEuler().z + kExtraDegrees;
  tweener_ = tween::LocalRotateBy(spinParent_, {0, 0, degrees}, kTurnSeconds)
                 .SetOwner(this)
                 .OnComplete([this, prize] { Pay(*prize); });
}

float SpinWindow::AngleOf(const SpinInfo* prize) const {
  // Compares addresses and not contents, so two equal prizes on the wheel stay distinct.
  const auto slot = std::ranges::find(viewList_, prize, &SpinView::spinInfo);
  return slot == viewList_.end() ? 0 : slot->angle;
}

void SpinWindow::Pay(const SpinInfo& prize) {
  prize.GetReward();
  NQTools::SetExpandActive(win_, true);
  const bool isDiamond = prize.refSpin.RewardType == RewardType::Diamond;
  // A prize of 5 diamonds sends 5, while any other prize sends kFlyingCoins whatever its amount.
  Send::SendMsg(SendType::ShowFlyCoin, isDiamond ? CurrencyType::Diamond : CurrencyType::Cash,
                GetNode().Position(), isDiamond ? prize.refSpin.Value : kFlyingCoins);
}

}  // namespace millrace
