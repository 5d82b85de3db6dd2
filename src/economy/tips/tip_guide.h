#pragma once

#include <deque>

#include "economy/saved.h"
#include "economy/tips/tip_info.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

// A hint at a feature of the game. It keeps coming until the player taps it.
class TipGuideInfo : public TipInfo {
 public:
  TipGuideInfo(TipGroup& group, const RefTipGuide& row);

  void Use() override;
  void Recycle() override;
  void Click() override;
  std::string_view GetIconStr(bool isBtnIcon, int factoryID) const override;

  // Runs the cooldown.
  void Update();
  // How often the player has tapped it.
  int ShowCount() const { return showCount_.Get(); }
  bool IsShowTip() const { return isShow_.Get(); }
  // On offer, cooled down, and of use to the player now.
  bool IsReady() const { return IsShowTip() && canUse_ && CheckCanUse(); }
  bool IsCanReset() const;
  // Puts it on offer again.
  void Reset();

  const RefTipGuide& refTipGuide;

 private:
  bool CheckCanUse() const;

  Saved<int> showCount_;
  Saved<bool> isShow_;
  bool canUse_ = false;
  float curTime_;  // Seconds of cooldown left.
};

// Shows a hint now and then, never the same twice running. When all have been tapped they come
// round once more.
class TipGuide : public TipGroup {
 public:
  void Init();
  void Clear();
  void Update();
  // Whether any hint is still on offer.
  bool IsCanShow() const;

 private:
  void RandomTip();
  void OnTryResetTipGuide();

  std::deque<TipGuideInfo> infoList_;
  const TipGuideInfo* lastGuideInfo_ = nullptr;
  float curRandomTime_ = 0;
};

}  // namespace millrace
