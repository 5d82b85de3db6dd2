/*
 * Builds the research lines from the table once and answers queries by scanning them. An Epic row
 * becomes one line with factory 0, a Common row one line for each factory of its world, each with
 * its own saved level.
 */
#include "economy/research/upgrade_mgr.h"

#include "economy/factory/factory_mgr.h"
#include "economy/factory/world_factories.h"

namespace millrace {

namespace {

bool CountsNow(const UpgradeInfo& line) {
  return line.FactoryID() == 0 || line.FactoryID() == FactoryMgr::Instance().CurFactoryID();
}

}  // namespace

void UpgradeMgr::Init() {
  for (const RefUpgrade& row : RefUpgrade::Rows()) {
    if (row.UpgradeType == UpgradeType::Epic) {
      lines_.emplace_back(row, 0);
    } else if (row.UpgradeType == UpgradeType::Common) {
      for (const int id : FactoryIDsOf(RefWorld::GetRef(row.WorldID))) lines_.emplace_back(row, id);
    }
  }
}

// Writes level 0 for the lines of all factories, not just the current one.
void UpgradeMgr::Reset() {
  for (UpgradeInfo& line : lines_) line.Reset();
}

void UpgradeMgr::ResetAll() {
  for (UpgradeInfo& line : lines_) line.ResetAll();
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) {
  std::vector<UpgradeInfo*> list;
  for (UpgradeInfo& line : lines_) {
    // The pointers stay valid because lines_ is not changed after Init.
    if (line.refUpgrade.UpgradeType == type && CountsNow(line)) list.push_back(&line);
  }
  return list;
}

// UpgradeInfo::CommonCost calls this for its discount, so asking a line for its cost in here would
// recurse without end.
float UpgradeMgr::GetProfit(ProfitType type) const {
  float sum = 0;
  for (const UpgradeInfo& line : lines_) {
    if (line.refUpgrade.ProfitType == type && CountsNow(line)) sum += line.GetProfit();
  }
  return sum;
}

int UpgradeMgr::GetCanUpgradeCount() const {
  return static_cast<int>(std::ranges::count_if(
      lines_, [](const UpgradeInfo& line) { return CountsNow(line) && line.CanUpgrade(); }));
}

}  // namespace millrace
