#pragma once

#include "economy/tips/tip_gift.h"
#include "economy/tips/tip_guide.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Decides when gifts and hints pop up in the main screen's tip column.
class TipMgr : public Singleton<TipMgr> {
 public:
  static constexpr int MAX_SHOW_COUNT = 2;

  void Init();
  void Update();
  // No more tips come.
  void Clear();

  // Whether the column has room for one more of that type.
  bool CanShowTip(TipType tipType) const;
  // On a tablet both types share the limit, and a gift may push a hint out.
  bool IsSharedShowLimit() const;
  bool CanShowNews() const { return tipGift.CurShowCount() <= 0 && tipGuide.CurShowCount() <= 0; }

  void SetTipPanelAvailable(bool isAvailable) { isTipPanelAvailable = isAvailable; }

  // Set by the column. No timer runs while it is false.
  bool isTipPanelAvailable = false;
  TipGift tipGift;
  TipGuide tipGuide;
};

}  // namespace millrace
