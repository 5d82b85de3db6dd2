#pragma once

#include <vector>

#include "foundation/singletons/singleton_mono_behavior.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

// One slot of the wheel.
class SpinInfo {
 public:
  explicit SpinInfo(const RefSpin& row) : refSpin(row) {}

  // A coin slot is worth some seconds of the present income.
  double GetRewardValue() const;
  void GetReward() const;

  const RefSpin& refSpin;
};

// The prize wheel: its slots, and the draw among them.
class SpinMgr : public SingletonMonoBehavior<SpinMgr> {
 public:
  void Init();

  // Clockwise.
  const std::vector<SpinInfo>& InfoList() const { return infoList_; }
  // Draws a slot and gives its row's Index; 0 when there are no slots.
  int GetSpinIndex() const;
  // Null when no slot has that Index.
  const SpinInfo* GetSpinInfo(int index) const;

 private:
  std::vector<SpinInfo> infoList_;
};

}  // namespace millrace
