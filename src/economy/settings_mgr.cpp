/*
 * Restores the music and vibration switches, leaves language to LanguageMgr, and passes haptics to
 * the host while vibration is on.
 */
#include "economy/settings_mgr.h"

#include "foundation/text/language_mgr.h"

namespace millrace {
namespace {

constexpr SystemLanguage kChineseWithoutScript{6};

}  // namespace

void SettingsMgr::Init() {
  // Until these loads, both switches read as on.
  openVirate_.Load();
  openMusic_.Load();
  LanguageMgr::Instance().Init();
}

SystemLanguage SettingsMgr::CurLang() { return LanguageMgr::Instance().CurLang(); }

void SettingsMgr::SetCurLang(SystemLanguage language) {
  LanguageMgr::Instance().SetCurLang(language);
}

std::string_view SettingsMgr::GetLanguageDesc(SystemLanguage language) {
  // Mapped before the lookup, so that value 6 gets the name of Simplified Chinese.
  if (language == kChineseWithoutScript) language = SystemLanguage::ChineseSimplified;
  return kLanguages[LanguageIndex(language)].name;
}

void SettingsMgr::PlayVibrate(Haptic haptic) const {
  if (OpenVirate()) Host::Get().vibrate(haptic);
}

}  // namespace millrace
