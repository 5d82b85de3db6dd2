/*
 * Builds one CEO from a table row, with a saved level and the skills in the row's comma-separated
 * list, and sells further levels for diamonds. Each upgrade sends a message, on which CEOMgr sums
 * the skills again.
 */
#include "economy/ceos/ceo_info.h"

#include "economy/currency_mgr.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

constexpr char CEO_LV_KEY[] = "CEOLv_";
constexpr int kCostPerLevel = 2;

}  // namespace

CEOInfo::CEOInfo(const RefCEO& row) : refCEO(row), lv_(CEO_LV_KEY + std::to_string(row.Index)) {
  lv_.LoadUpTo(kMaxLv);
  for (const std::string_view piece : Split(row.Skills, ',')) {
    const std::optional<int> index = ParseInt(piece);
    if (!index) {
      Log::Error("The skill \"{}\" of CEO {} is no number", piece, row.Index);
    } else if (const RefCEOSkill* skill = RefCEOSkill::GetRef(*index)) {
      skillList_.push_back(skill);
    }
  }
}

double CEOInfo::GetCost() const { return refCEO.Cost + kCostPerLevel * (Lv() - 1); }

bool CEOInfo::CanUpgrade() const { return CurrencyMgr::Instance().Diamond() >= GetCost(); }

void CEOInfo::Upgrade(bool free) {
  if (!free) {
    if (!CanUpgrade()) return;
    // Charged before the level rises, because the price depends on it: going from level 3 to 4
    // costs the row's Cost plus 4.
    CurrencyMgr::Instance().MinusDiamond(GetCost());
  }
  lv_.Set(Lv() + 1);
  Send::SendMsg(SendType::CEOUpgrade);
}

}  // namespace millrace
