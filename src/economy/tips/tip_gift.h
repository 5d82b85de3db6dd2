#pragma once

#include <deque>

#include "economy/tips/tip_info.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

// A gift of gold: a little cash, or a chest.
class TipGiftInfo : public TipInfo {
 public:
  TipGiftInfo(TipGroup& group, const RefTipGift& row)
      : TipInfo(TipType::Gift, group), refTipGift(row) {}

  // Whether a chest found there is shown open, with its gold.
  static bool HasTreasure(const RefMap& map);

  // Some seconds of the present income, drawn anew at each call.
  double GetRewardCount() const;
  std::string_view GetIconStr(bool isBtnIcon, int factoryID) const override;

  const RefTipGift& refTipGift;
};

// Times the gifts. Both timers stand still while there is no room for one.
class TipGift : public TipGroup {
 public:
  void Init();
  void Update();
  void ChangeShowCount(int count) override;

  // The first of that type; null when the table has none.
  TipGiftInfo* GetGiftTip(TipGiftType type);

 private:
  // Seconds.
  static constexpr float kBaseGiftTime = 120;
  static constexpr float kFirstGiftTime = 130;
  static constexpr float kBaseGoldTime = 180;

  void RandomTip();
  void RandomGold();

  std::deque<TipGiftInfo> infoList_;
  float curTime_ = 0;
  float giftTime_ = kFirstGiftTime;
  float curGoldTime_ = 0;
  float goldTime_ = kBaseGoldTime;
  bool firstGift_ = true;
};

}  // namespace millrace
