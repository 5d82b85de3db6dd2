/*
 * Finds content by path, first among texts provided in memory and then in the assets folder, and
 * parses YAML documents on demand. The state is in the one Global<Resources>, so SetFolder has to
 * come before reads from disk. Parsed documents stay in documents_, and a text provided later does
 * not change them.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace millrace {
namespace fs = std::filesystem;
namespace {

bool StaysInside(std::string_view file) {
  const auto steps = Split(file, '/');
  // Joining an absolute path with `/` would replace the assets folder. Only a whole step of ".."
  // is refused, so "a..b" passes.
  return !file.starts_with('/') && std::ranges::find(steps, "..") == steps.end();
}

}  // namespace

std::optional<fs::path> Resources::FindAssetsFolder() {
  std::error_code error;
  fs::path folder = fs::read_symlink("/proc/self/exe", error);
  // A failed read_symlink leaves the path empty, which skips the loop; otherwise it ends at the
  // root.
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    if (fs::exists(folder / "assets/palette.yaml", error)) return folder / "assets";
  }
  return std::nullopt;
}

void Resources::SetFolder(fs::path folder) { Global<Resources>().folder_ = std::move(folder); }

const fs::path& Resources::Folder() { return Global<Resources>().folder_; }

void Resources::Provide(std::string file, std::string text) {
  Global<Resources>().provided_[std::move(file)] = std::move(text);
}

bool Resources::Exists(std::string_view file) {
  std::error_code error;
  return Global<Resources>().provided_.contains(file) ||
         (StaysInside(file) && fs::is_regular_file(Folder() / file, error));
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
  const auto& provided = Global<Resources>().provided_;
  if (const auto found = provided.find(file); found != provided.end()) return found->second;
  if (!Exists(file)) return std::nullopt;
  std::ifstream stream(Folder() / file, std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> files;
  if (!StaysInside(folder)) return files;
  std::error_code error;
  // With an error code, a missing folder gives an empty range instead of an exception.
  for (const auto& entry : fs::recursive_directory_iterator(Folder() / folder, error)) {
    if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(Folder()));
  }
  for (const auto& [file, text] : Global<Resources>().provided_) {
    // The slash keeps "ui" from matching "uikit/a.yaml".
    if (folder.empty() || file.starts_with(std::string(folder) + "/")) files.push_back(file);
  }
  std::ranges::sort(files);
  // A provided text that hides a file on disk is in the list twice, side by side after sorting.
  files.erase(std::unique(files.begin(), files.end()), files.end());
  return files;
}

const Yaml* Resources::FindYaml(std::string_view path) {
  auto& documents = Global<Resources>().documents_;
  if (const auto found = documents.find(path); found != documents.end()) return &found->second;
  const std::string file = std::string(path) + ".yaml";
  const std::optional<std::string> text = ReadFile(file);
  if (!text) return nullptr;
  // Parsing comes before the insertion, so a malformed document is not kept. An unordered_map does
  // not move its elements as it grows, so pointers returned earlier stay valid.
  return &documents.emplace(path, Yaml::Parse(*text, "assets/" + file)).first->second;
}

const Yaml& Resources::ReferencedYaml(const Yaml& reference) {
  const Yaml* document = FindYaml(reference.Text());
  if (!document) reference.Fail("there is no resource '" + reference.Text() + "'");
  return *document;
}

}  // namespace millrace
