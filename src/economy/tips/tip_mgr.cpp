/*
 * Runs the gift and hint timers and tells both whether the column has room for another tip.
 */
#include "economy/tips/tip_mgr.h"

#include "foundation/shell.h"

namespace millrace {

void TipMgr::Init() {
  tipGift.Init();
  tipGuide.Init();
}

void TipMgr::Update() {
  tipGift.Update();
  tipGuide.Update();
}

void TipMgr::Clear() {
  SetTipPanelAvailable(false);
  tipGuide.Clear();
}

bool TipMgr::IsSharedShowLimit() const { return shell::IsPad(); }

bool TipMgr::CanShowTip(TipType tipType) const {
  if (!isTipPanelAvailable) return false;
  const bool isGift = tipType == TipType::Gift;
  const int gifts = tipGift.CurShowCount();
  const int hints = tipGuide.CurShowCount();
  if (!IsSharedShowLimit()) return (isGift ? gifts : hints) < MAX_SHOW_COUNT;
  // With one gift and one hint the shared limit of 2 is reached, yet a gift still fits by
  // displacing the hint; with two gifts nothing fits.
  return gifts + hints < MAX_SHOW_COUNT || (isGift && hints > 0);
}

}  // namespace millrace
