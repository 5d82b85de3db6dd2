/*
 * Chooses the language at start and puts later changes through SetCurLang, which stores, saves and
 * announces them.
 */
#include "foundation/text/language_mgr.h"

#include "engine/core/host.h"
#include "engine/text/text_language.h"
#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"
#include "foundation/text/ref_language.h"

namespace millrace {

void LanguageMgr::Init() {
  TextLanguage::SetTranslator(RefLanguage::GetValue);
  const int device = static_cast<int>(LanguageOfTag(Host::Get().language));
  // SetCurLang saves the device's language too, so from the next start it counts as the saved
  // choice.
  SetCurLang(static_cast<SystemLanguage>(LocalSave::GetInt(CUR_LANGUAGE_KEY, device)));
}

void LanguageMgr::SetCurLang(SystemLanguage language) {
  curLang_ = language;
  LocalSave::SetInt(CUR_LANGUAGE_KEY, static_cast<int>(language));
  TextLanguage::Set(std::string(kLanguages[LanguageIndex(language)].tag));
  // Sent last: GetValue reads curLang_ when labels translate again.
  Send::SendMsg(SendType::LangChange);
}

}  // namespace millrace
