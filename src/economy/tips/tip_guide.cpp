/*
 * Offers hints at features and remembers in the save which ones the player has tapped. A hint must
 * be on offer, cooled down and useful at the moment before TipGuide may draw it. Use takes it out
 * of the draw, Recycle refills its cooldown, and Click takes it off offer. When the last one on
 * offer is tapped, a message back to the group can start a second round.
 */
#include "economy/tips/tip_guide.h"

#include "economy/factory/factory_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"
#include "foundation/tool_mgr.h"

namespace millrace {

namespace {

constexpr std::string_view TIP_GUIDE_KEY = "TIP_GUIDE_KEY";
constexpr std::string_view SHOW_TIP_GUIDE_KEY = "SHOW_TIP_GUIDE_KEY";
constexpr float kRandomTime = 120;  // Seconds between two hints.
constexpr int kMostTaps = 2;

}  // namespace

TipGuideInfo::TipGuideInfo(TipGroup& group, const RefTipGuide& row)
    : TipInfo(TipType::Guide, group),
      refTipGuide(row),
      showCount_(GetSaveKey(TIP_GUIDE_KEY, row.Index)),
      isShow_(GetSaveKey(SHOW_TIP_GUIDE_KEY, row.Index), true),
      curTime_(row.Time) {
  showCount_.LoadUpTo();
  isShow_.Load();
}

void TipGuideInfo::Use() {
  // A hint that has cooled down in full has curTime_ at 0, so Update leaves it alone until Recycle
  // refills the time.
  canUse_ = false;
  TipInfo::Use();
}

void TipGuideInfo::Recycle() {
  curTime_ = refTipGuide.Time;
  TipInfo::Recycle();
}

void TipGuideInfo::Click() {
  isShow_.Set(false);
  showCount_.Set(ShowCount() + 1);
  // Sent after isShow_ is cleared, since the group resets only when no hint is on offer. A second
  // tap sends nothing: by then the count has reached kMostTaps and the hint is done.
  if (ShowCount() == 1) Send::SendMsg(SendType::TryResetTipGuide);
}

std::string_view TipGuideInfo::GetIconStr(bool isBtnIcon, int) const {
  return isBtnIcon ? std::string_view("tip!03") : refTipGuide.IconStr;
}

void TipGuideInfo::Update() {
  if (!IsShowTip() || canUse_ || curTime_ <= 0) return;
  // Clamped to 0, so that the exact comparison below holds on the frame in which the time runs
  // out.
  curTime_ = std::max(curTime_ - FrameTime::Delta(), 0.f);
  canUse_ = curTime_ == 0;
}

bool TipGuideInfo::IsCanReset() const { return ShowCount() < kMostTaps; }

void TipGuideInfo::Reset() {
  // The second round skips the cooldown.
  canUse_ = true;
  isShow_.Set(true);
}

// Asked at the moment of the draw and not stored, as upgrades come and go with the player's money
// and progress.
bool TipGuideInfo::CheckCanUse() const {
  switch (refTipGuide.TipGuideType) {
    case TipGuideType::Upgrade: {
      const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
      return factory && factory->GetCanUpgradeCount() > 0;
    }
    case TipGuideType::Research:
      return UpgradeMgr::Instance().GetCanUpgradeCount() > 0;
    default:
      return true;
  }
}

void TipGuide::Init() {
  for (const RefTipGuide& row : RefTipGuide::Rows()) {
    if (row.TipGuideType != TipGuideType::Farm) infoList_.emplace_back(*this, row);
  }
  Send::RegisterMsg(SendType::TryResetTipGuide, this, &TipGuide::OnTryResetTipGuide);
}

void TipGuide::Clear() { Send::UnregisterAll(this); }

bool TipGuide::IsCanShow() const {
  return std::ranges::any_of(infoList_, &TipGuideInfo::IsShowTip);
}

void TipGuide::Update() {
  // Cooldowns stand still too while there is no room for a hint.
  if (!TipMgr::Instance().CanShowTip(TipType::Guide) || !IsCanShow()) return;
  for (TipGuideInfo& hint : infoList_) hint.Update();
  if (!TickTimer(curRandomTime_, kRandomTime)) return;
  RandomTip();
}

void TipGuide::RandomTip() {
  std::vector<TipGuideInfo*> ready;
  for (TipGuideInfo& hint : infoList_) {
    if (&hint != lastGuideInfo_ && hint.IsReady()) ready.push_back(&hint);
  }
  // Also the case when the hint shown last is the only one ready; the next try comes a full period
  // later.
  if (ready.empty()) return;
  TipGuideInfo* hint = ready[ToolMgr::Range(0, static_cast<int>(ready.size()))];
  lastGuideInfo_ = hint;
  hint->Use();
}

void TipGuide::OnTryResetTipGuide() {
  if (IsCanShow()) return;
  for (TipGuideInfo& hint : infoList_) {
    if (hint.IsCanReset()) hint.Reset();
  }
}

}  // namespace millrace
