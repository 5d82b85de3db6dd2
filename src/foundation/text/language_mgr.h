#pragma once

#include <string_view>

#include "foundation/singletons/singleton.h"
#include "foundation/text/system_language.h"

namespace millrace {

// Holds the language that texts are shown in.
class LanguageMgr : public Singleton<LanguageMgr> {
 public:
  static constexpr std::string_view CUR_LANGUAGE_KEY = "CurLanguage";

  // Takes the saved choice, or else the device's language.
  void Init();

  SystemLanguage CurLang() const { return curLang_; }
  // Saves it and sends LangChange, also when it is the current one.
  void SetCurLang(SystemLanguage language);
  void SwitchLanguage(SystemLanguage language) { SetCurLang(language); }
  // The current language's own name.
  std::string_view GetLangDes() const { return kLanguages[LanguageIndex(curLang_)].name; }

 private:
  SystemLanguage curLang_ = SystemLanguage::English;
};

}  // namespace millrace
