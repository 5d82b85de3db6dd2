#pragma once

#include <string_view>

namespace millrace {

// Languages, by the numbers under which the player's choice is saved.
enum class SystemLanguage {
  English = 10,
  French = 14,
  German = 15,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Portuguese = 28,
  Russian = 30,
  Spanish = 34,
  Thai = 36,
  Turkish = 37,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
};

// A language that the game speaks.
struct Language {
  SystemLanguage id;
  std::string_view name;    // As it calls itself.
  std::string_view column;  // In the language table.
  std::string_view tag;     // As a device reports it.
};

// In the order of the language picker.
inline constexpr Language kLanguages[] = {
    {SystemLanguage::English, "English", "Key", "en"},
    {SystemLanguage::ChineseSimplified, "简体中文", "CN", "zh-CN"},
    {SystemLanguage::ChineseTraditional, "繁體中文", "ZH_TW", "zh-TW"},
    {SystemLanguage::German, "Deutsch", "DE", "de"},
    {SystemLanguage::Spanish, "Español", "ES", "es"},
    {SystemLanguage::French, "français", "FR", "fr"},
    {SystemLanguage::Indonesian, "Bahasa Indonesia", "ID", "id"},
    {SystemLanguage::Italian, "Italiano", "IT", "it"},
    {SystemLanguage::Japanese, "日本語", "JA", "ja"},
    {SystemLanguage::Korean, "한국어", "KO", "ko"},
    {SystemLanguage::Portuguese, "português", "PT", "pt"},
    {SystemLanguage::Russian, "русский", "RU", "ru"},
    {SystemLanguage::Thai, "ไทย", "TH", "th"},
    {SystemLanguage::Turkish, "Türkçe", "TR", "tr"},
    {SystemLanguage::Vietnamese, "Tiếng Việt", "VI", "vi"},
};

// The place in kLanguages; that of English for a language which is not there.
std::size_t LanguageIndex(SystemLanguage language);
// The language for a tag such as "de", "pt_BR" or "zh-Hant-HK"; English when the game has none.
SystemLanguage LanguageOfTag(std::string_view tag);

}  // namespace millrace
