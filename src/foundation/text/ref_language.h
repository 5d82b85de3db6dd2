#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "foundation/tables/ref_base.h"
#include "foundation/text/system_language.h"

namespace millrace {

// One text in every language. Its key is the English text.
struct RefLanguage : RefBase<RefLanguage, std::string> {
  static constexpr std::string_view kFirstKeyName = "Key";
  void LoadByLine(const RefLine& line);

  // The text in the current language; the key itself when there is no translation.
  static std::string GetValue(std::string_view key);
  // The same with its placeholders filled, if there are any arguments.
  static std::string GetValueParam(std::string_view key, std::span<const FormatArg> args);

  std::array<std::string, std::size(kLanguages)> texts;  // In the order of kLanguages.
};

}  // namespace millrace
