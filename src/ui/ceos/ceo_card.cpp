/*
 * Fills the labels for one CEO and handles the paid upgrade, for both the row and the window. Show
 * builds one line of text per skill. BuyCEOLevel touches no label; the windows redraw on the
 * CEOUpgrade message.
 */
#include "ui/ceos/ceo_card.h"

#include "economy/ceos/ceo_info.h"
#include "engine/ui/graphics/image.h"
#include "foundation/shell.h"
#include "foundation/text/ref_language.h"
#include "foundation/util.h"
#include "ui/widgets/controls.h"

namespace millrace {
namespace {

std::string SkillLine(const CEOInfo& ceo, const RefCEOSkill& skill) {
  const bool isMinutes = skill.CEOSkillType == CEOSkillType::AwayTime;
  // Additions other than AwayTime are shown times 100: 0.25 becomes "+25". Zero gets a plus as
  // well.
  const float amount = ceo.GetSkillAddition(skill) * (isMinutes ? 1 : 100);
  return Format(RefLanguage::GetValue(skill.Desc), (amount < 0 ? "" : "+") + FormatNumber(amount));
}

std::string SkillLines(const CEOInfo& ceo) {
  std::string lines;
  for (const RefCEOSkill* skill : ceo.SkillList()) {
    if (!lines.empty()) lines += '\n';
    lines += SkillLine(ceo, *skill);
  }
  return lines;
}

}  // namespace

void CEOCard::Show(const CEOInfo& ceo) const {
  Util::SetSprite(imgIcon, ceo.GetCEOIcon());
  Util::SetText(txtTitle, ceo.GetName());
  Util::SetTextFormat(txtLv, "Lv {0}", ceo.Lv());
  SetLabel(txtDesc, SkillLines(ceo));
}

void BuyCEOLevel(CEOInfo& ceo) {
  if (ceo.IsMax()) return;
  if (!ceo.CanUpgrade()) return shell::ShowMsgTip("Not much diamonds");
  ceo.Upgrade(false);
}

}  // namespace millrace
