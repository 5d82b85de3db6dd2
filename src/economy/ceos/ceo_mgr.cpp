/*
 * Keeps the CEOs, hires them and holds the sum of their skill additions by skill type. Hiring is
 * an upgrade from level 0 to 1: the price is settled here, so Upgrade is told that it is free. Its
 * message then leads back to RefreshAddition, which rebuilds the sums from nothing.
 */
#include "economy/ceos/ceo_mgr.h"

#include "economy/currency_mgr.h"
#include "economy/weighted_draw.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

constexpr double kHireCostStep = 20;

}  // namespace

void CEOMgr::Init() {
  hireCount_.LoadUpTo();
  for (const RefCEO& row : RefCEO::Rows()) infoList_.emplace_back(row);
  // The saved levels are loaded without a message, so the first sums are made by hand.
  RefreshAddition();
  Send::RegisterMsg(SendType::CEOUpgrade, this, &CEOMgr::RefreshAddition);
}

void CEOMgr::Reset() {
  hireCount_.Set(0);
  for (CEOInfo& ceo : infoList_) ceo.Reset();
  // Resetting a CEO sends no message, so the old sums would stay without this call.
  RefreshAddition();
}

CEOInfo* CEOMgr::GetInfo(int index) {
  for (CEOInfo& ceo : infoList_) {
    if (ceo.refCEO.Index == index) return &ceo;
  }
  return nullptr;
}

float CEOMgr::GetTypeAddition(CEOSkillType skillType) const {
  const auto found = additionDic_.find(skillType);
  return found == additionDic_.end() ? 0 : found->second;
}

void CEOMgr::RefreshAddition() {
  additionDic_.clear();
  for (const CEOInfo& ceo : infoList_) {
    for (const RefCEOSkill* skill : ceo.SkillList()) {
      // A type not met before starts at 0. CEOs who aren't hired have level 0 and add nothing, so
      // they need no test.
      additionDic_[skill->CEOSkillType] += ceo.GetSkillAddition(*skill);
    }
  }
}

bool CEOMgr::HasCEOLock() const { return !std::ranges::all_of(infoList_, &CEOInfo::IsHired); }

double CEOMgr::GetHireCost(int buidingID) const {
  // Without a building the price follows the paid random hires so far: 0, then 20, then 40.
  return kHireCostStep * (buidingID != 0 ? buidingID : HireCount());
}

bool CEOMgr::CanHire(int buidingID) const {
  return CurrencyMgr::Instance().Diamond() >= GetHireCost(buidingID);
}

void CEOMgr::RandomHire(bool fix) {
  if (!fix && !CanHire()) return;
  std::vector<CEOInfo*> applicants;
  for (CEOInfo& ceo : infoList_) {
    if (!ceo.IsHired()) applicants.push_back(&ceo);
  }
  // Leaves before paying, so nothing is charged when everybody is hired.
  if (applicants.empty()) return;

  if (!fix) {
    // The price is read before the count goes up; the other way round this hire would cost 20
    // more.
    CurrencyMgr::Instance().MinusDiamond(GetHireCost());
    hireCount_.Set(HireCount() + 1);
  }
  const auto chance = [](const CEOInfo& ceo) { return ceo.refCEO.Probability; };
  CEOInfo* chosen = HireCount() == 1 ? &infoList_.front() : DrawByWeight(applicants, chance);
  chosen->Upgrade(true);
}

void CEOMgr::HireCEO(CEOInfo& ceoInfo) {
  CurrencyMgr::Instance().MinusDiamond(GetHireCost(ceoInfo.refCEO.BuildingID));
  ceoInfo.Upgrade(true);
}

bool CEOMgr::CanUnlockOrUpgrade() const {
  return std::ranges::any_of(infoList_, [this](const CEOInfo& ceo) {
    return ceo.IsHired() ? ceo.CanUpgrade() : CanHire(ceo.refCEO.BuildingID);
  });
}

}  // namespace millrace
