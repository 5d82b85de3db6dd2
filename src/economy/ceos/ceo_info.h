#pragma once

#include <string>
#include <vector>

#include "economy/saved.h"
#include "engine/core/handle.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

// One CEO. Each level adds the same again to each of their skills.
class CEOInfo : public Tracked {
 public:
  static constexpr int kMaxLv = 5;

  // A skill that the table lacks is logged and left out.
  explicit CEOInfo(const RefCEO& row);

  const std::string& GetName() const { return refCEO.Name; }
  const std::string& GetCEOIcon() const { return refCEO.Icon; }
  const std::vector<const RefCEOSkill*>& SkillList() const { return skillList_; }
  float GetSkillAddition(const RefCEOSkill& refSkill) const {
    return refSkill.Add * static_cast<float>(Lv());
  }

  // 0 until hired.
  int Lv() const { return lv_.Get(); }
  bool IsHired() const { return Lv() > 0; }
  bool IsMax() const { return Lv() >= kMaxLv; }
  // Diamonds for the next level.
  double GetCost() const;
  bool CanUpgrade() const;
  // Nothing when it is neither free nor affordable. Callers test IsMax.
  void Upgrade(bool free);
  void Reset() { lv_.Set(0); }

  const RefCEO& refCEO;

 private:
  Saved<int> lv_;
  std::vector<const RefCEOSkill*> skillList_;
};

}  // namespace millrace
