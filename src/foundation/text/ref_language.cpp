/*
 * Fills a row with one text per language and looks texts up by their English form, which is also
 * the fallback.
 */
#include "foundation/text/ref_language.h"

#include "foundation/tables/ref_line.h"
#include "foundation/text/language_mgr.h"

namespace millrace {

void RefLanguage::LoadByLine(const RefLine& line) {
  for (std::size_t i = 0; i < texts.size(); ++i) {
    texts[i] = ReplaceAll(line.GetString(kLanguages[i].column), "\\n", "\n");
  }
}

std::string RefLanguage::GetValue(std::string_view key) {
  std::string english(key);
  const RefLanguage* row = key.empty() ? nullptr : Find(english);
  if (!row) return english;
  const std::string& text = row->texts[LanguageIndex(LanguageMgr::Instance().CurLang())];
  // An empty cell counts as untranslated, so the player sees the English key and not a blank.
  return text.empty() ? english : text;
}

std::string RefLanguage::GetValueParam(std::string_view key, std::span<const FormatArg> args) {
  return args.empty() ? GetValue(key) : FormatWith(GetValue(key), args);
}

}  // namespace millrace
