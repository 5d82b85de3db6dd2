#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace millrace {

// What labels know of the player's language. The game installs the translator once and calls Set at
// each change; every label then follows by itself.
class TextLanguage {
 public:
  using Translator = std::function<std::string(const std::string& key)>;

  static void SetTranslator(Translator translator);
  // The key itself while there is no translator.
  static std::string Translate(const std::string& key);

  // A language tag. It picks the shapes of Han characters: "zh-CN", "zh-TW", "ja" or "ko".
  static void Set(std::string tag);
  static const std::string& Tag();
  // Changes with every call of the two setters.
  static int Version();

 private:
  Translator translator_;
  std::string tag_ = "en";
  int version_ = 0;
};

}  // namespace millrace
