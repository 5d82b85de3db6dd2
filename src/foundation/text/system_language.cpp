/*
 * Turns device tags into languages and languages into places in kLanguages, falling back to
 * English, which must stay first there.
 */
#include "foundation/text/system_language.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace millrace {

std::size_t LanguageIndex(SystemLanguage language) {
  const auto* found = std::ranges::find(kLanguages, language, &Language::id);
  return found == std::end(kLanguages) ? 0 : found - kLanguages;
}

SystemLanguage LanguageOfTag(std::string_view tag) {
  // "pt_BR.UTF-8" becomes "pt-br", and its first subtag finds Portuguese.
  const std::string plain = ReplaceAll(ToLowerAscii(tag.substr(0, tag.find('.'))), "_", "-");
  const auto subtags = Split(plain, '-');
  // The table's Chinese tags carry a region, so the search below could not match a bare "zh".
  // "zh-Hans-HK" gives "hans" and so Simplified.
  if (subtags[0] == "zh") {
    // The script, where there is one, comes before the region and outranks it.
    const std::string_view variant = subtags.size() > 1 ? subtags[1] : "";
    const bool traditional =
        variant == "hant" || variant == "tw" || variant == "hk" || variant == "mo";
    return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
  }
  const auto* found = std::ranges::find(kLanguages, subtags[0], &Language::tag);
  return found == std::end(kLanguages) ? SystemLanguage::English : found->id;
}

}  // namespace millrace
