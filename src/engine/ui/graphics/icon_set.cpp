/*
 * Scans the icon file once, noting the byte range of each entry, and keeps the stream open so that
 * a lookup can seek to its entry and parse just that. An entry without a body is resolved through
 * its parent.
 */
#include "engine/ui/graphics/icon_set.h"

#include "engine/resources/resources.h"

namespace millrace {
namespace {

constexpr std::string_view kFile = "../node_modules/@iconify-json/fluent-emoji-flat/icons.json";
constexpr std::string_view kEntryStart = "\t\t\"";
constexpr std::string_view kEntryEnd = "\t\t}";
constexpr int kIconSize = 32;

}  // namespace

IconSet::IconSet() {
  const std::filesystem::path file = Resources::Folder() / kFile;
  file_.open(file, std::ios::binary);
  if (!file_) {
    Log::Error("The icons '{}' cannot be read; scripts/setup installs them", file.string());
    return;
  }
  Place* open = nullptr;
  std::size_t at = 0;
  // Counts the newline that getline drops. The offsets are bytes, which is why the file is opened
  // as binary.
  for (std::string line; std::getline(file_, line); at += line.size() + 1) {
    if (line.starts_with(kEntryStart) && line.ends_with('{')) {
      const std::size_t name = kEntryStart.size();
      open = &entries_[line.substr(name, line.find('"', name) - name)];
      // The brace is the line's last character: a line of 12 at offset 100 has it at 111. If the
      // closing line begins at 150, the size is 150 + 3 - 111 = 42.
      open->start = at + line.size() - 1;
    } else if (open && line.starts_with(kEntryEnd)) {
      open->size = at + kEntryEnd.size() - open->start;
      open = nullptr;
    }
  }
  // Reading to the end leaves the fail bit set, and later seeks and reads would do nothing.
  file_.clear();
}

std::optional<std::string> IconSet::FindSvg(std::string_view name) const {
  const std::optional<std::string> body = FindBody(name);
  if (!body) return std::nullopt;
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {0} {0}">{1}</svg>)",
                     kIconSize, *body);
}

std::optional<std::string> IconSet::FindBody(std::string_view name) const {
  const auto found = entries_.find(std::string(name));
  if (found == entries_.end()) return std::nullopt;
  std::string json(found->second.size, ' ');
  file_.seekg(found->second.start).read(json.data(), json.size());
  const Yaml entry = Yaml::Parse(json, std::string(name));
  if (const Yaml* body = entry.Find("body")) return body->Text();

  const std::optional<std::string> body = FindBody(entry.At("parent").Text());
  if (!body || !entry.Find("hFlip")) return body;
  // Mirrors about the middle of the icon: x = 10 lands at 32 - 10 = 22.
  return fmt::format(R"svg(<g transform="matrix(-1 0 0 1 {} 0)">{}</g>)svg", kIconSize, *body);
}

}  // namespace millrace
