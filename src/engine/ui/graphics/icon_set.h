#pragma once

#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace millrace {

// The installed set of icons. Its one file is 9 MB of JSON, so it is only indexed by its layout of
// one key a line, and just the entries that are asked for are read and parsed.
class IconSet {
 public:
  IconSet();
  IconSet(const IconSet&) = delete;

  // A whole SVG document; nothing for an unknown name.
  std::optional<std::string> FindSvg(std::string_view name) const;

 private:
  // The bytes of the file from an entry's opening brace to its closing one.
  struct Place {
    std::size_t start = 0;
    std::size_t size = 0;
  };

  std::optional<std::string> FindBody(std::string_view name) const;

  mutable std::ifstream file_;
  std::unordered_map<std::string, Place> entries_;
};

}  // namespace millrace
