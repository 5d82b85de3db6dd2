/*
 * Reads the whole icon file into memory and indexes it by plain text search. The names and entries
 * in the index are views into `json_`, so that string must not change once the constructor is
 * done. A lookup parses its own entry and, if that has no body, its parent's.
 */
#include "engine/ui/icon_set.h"

#include <fstream>

#include "engine/resources/resources.h"

namespace millrace {
namespace {

constexpr std::string_view kFile = "../node_modules/@iconify-json/fluent-emoji-flat/icons.json";
// The newline and the two tabs pin the match to one depth; a deeper line has another tab before
// its quote.
constexpr std::string_view kEntryStart = "\n\t\t\"";
constexpr std::string_view kEntryEnd = "\n\t\t}";
constexpr int kIconSize = 32;

}  // namespace

IconSet::IconSet() {
  const std::filesystem::path file = Resources::Folder() / kFile;
  // With an error code a missing file is reported here instead of thrown, and the index stays
  // empty.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    Log::Error("The icons '{}' cannot be read; scripts/setup installs them", file.string());
    return;
  }
  json_.resize(size);
  std::ifstream(file, std::ios::binary).read(json_.data(), size);

  const std::string_view json = json_;
  for (std::size_t at = 0; (at = json.find(kEntryStart, at)) != json.npos;) {
    const std::size_t name = at + kEntryStart.size();
    const std::size_t open = json.find('{', name);
    at = json.find(kEntryEnd, open);
    // A missing brace ends up here too, as a search from npos finds nothing.
    if (at == json.npos) break;
    // Includes the closing brace: from 20 with the end mark at 60, the length is 60 + 4 - 20 = 44.
    entries_.emplace(json.substr(name, json.find('"', name) - name),
                     json.substr(open, at + kEntryEnd.size() - open));
  }
}

std::optional<std::string> IconSet::FindSvg(std::string_view name) const {
  const std::optional<std::string> body = FindBody(name);
  if (!body) return std::nullopt;
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">{1}</svg>)",
                     kIconSize, *body);
}

std::optional<std::string> IconSet::FindBody(std::string_view name) const {
  const auto found = entries_.find(name);
  if (found == entries_.end()) return std::nullopt;
  const Yaml entry = Yaml::Parse(found->second, std::string(name));
  if (const Yaml* body = entry.Find("body")) return body->Text();

  const std::optional<std::string> body = FindBody(entry.At("parent").Text());
  // The mere presence of "hFlip" counts, not its value.
  if (!body || !entry.Find("hFlip")) return body;
  return fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", kIconSize, *body);
}

}  // namespace millrace
