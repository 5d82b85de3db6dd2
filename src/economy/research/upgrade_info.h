#pragma once

#include <string>

#include "economy/saved.h"
#include "engine/core/handle.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

// One line of research. A Common line belongs to one factory and costs gold; an Epic line counts
// everywhere and costs diamonds.
class UpgradeInfo : public Tracked {
 public:
  UpgradeInfo(const RefUpgrade& row, int factoryID);

  // 0 for an Epic line.
  int FactoryID() const { return factoryID_; }
  int Lv() const { return lv_.Get(); }
  bool IsMax() const { return Lv() >= refUpgrade.Max; }
  float GetLvProgress() const;
  // No line has to wait for another.
  bool IsUnLock() const { return true; }

  // The effect at that level, and its label such as "+15%". `lv` 0 means the present level.
  float GetProfit(int lv = 0) const;
  std::string GetProfitStr(int lv = 0) const;

  double GetCost() const;
  bool CanUpgrade() const;
  // 1 when a level may be offered for an ad, which is only when the player cannot pay; else 0.
  int CanFreeUpgradeCount() const;
  // Checks nothing: callers test one of the two above.
  void Upgrade(bool isFree);
  // Reads the saved level.
  void InitData() { lv_.LoadUpTo(refUpgrade.Max); }
  void ResetAll() { InitData(); }
  void Reset() { lv_.Set(0); }

  const RefUpgrade& refUpgrade;

 private:
  bool IsEpic() const { return refUpgrade.UpgradeType == UpgradeType::Epic; }
  double CommonCost() const;

  int factoryID_;
  Saved<int> lv_;
};

}  // namespace millrace
