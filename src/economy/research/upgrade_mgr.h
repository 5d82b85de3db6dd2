#pragma once

#include <deque>
#include <vector>

#include "economy/research/upgrade_info.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// All research. Its queries see the current factory's Common lines and the Epic ones.
class UpgradeMgr : public Singleton<UpgradeMgr> {
 public:
  void Init();
  void Reset();
  // Reads every saved level again.
  void ResetAll();

  // In the table's order.
  std::vector<UpgradeInfo*> GetTypeList(UpgradeType type);
  // The summed effect; 0 without research.
  float GetProfit(ProfitType type) const;
  int GetCanUpgradeCount() const;

 private:
  std::deque<UpgradeInfo> lines_;
};

}  // namespace millrace
