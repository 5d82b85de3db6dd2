#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace millrace {

// The installed set of icons. Its one file is 9 MB of JSON, so it is only indexed by its layout of
// one key a line, and just the entries that are asked for are parsed.
class IconSet {
 public:
  IconSet();
  IconSet(const IconSet&) = delete;

  // A whole SVG document; nothing for an unknown name.
  std::optional<std::string> FindSvg(std::string_view name) const;

 private:
  std::optional<std::string> FindBody(std::string_view name) const;

  std::string json_;
  std::unordered_map<std::string_view, std::string_view> entries_;
};

}  // namespace millrace
