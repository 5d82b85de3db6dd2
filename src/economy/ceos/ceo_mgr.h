#pragma once

#include <deque>
#include <map>

#include "economy/ceos/ceo_info.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// The CEOs, hired with diamonds, and the sums of their skills. They work for all factories at once.
class CEOMgr : public ListeningSingleton<CEOMgr> {
 public:
  static constexpr std::string_view HIRE_CEO_COUNT_KEY = "HireCEOCount";

  void Init();
  void Reset();

  // In the table's order.
  std::deque<CEOInfo>& InfoList() { return infoList_; }
  // Null when no row has that Index.
  CEOInfo* GetInfo(int index);
  // Minutes for AwayTime, and a fraction for the others; 0 when nobody has the skill.
  float GetTypeAddition(CEOSkillType skillType) const;
  void RefreshAddition();

  int HireCount() const { return hireCount_.Get(); }
  // Whether somebody is left to hire.
  bool HasCEOLock() const;
  // Diamonds: for the CEO of that building, or with 0 for the next random hire. The first is free.
  double GetHireCost(int buidingID = 0) const;
  bool CanHire(int buidingID = 0) const;
  // Draws one of those not yet hired; the first hire is always the table's first row. With `fix`
  // it is neither paid nor counted.
  void RandomHire(bool fix = false);
  // That very CEO. Callers test CanHire.
  void HireCEO(CEOInfo& ceoInfo);
  bool CanUnlockOrUpgrade() const;

 private:
  Saved<int> hireCount_{HIRE_CEO_COUNT_KEY};
  std::deque<CEOInfo> infoList_;
  std::map<CEOSkillType, float> additionDic_;
};

}  // namespace millrace
