#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/yaml.h"

namespace millrace {

// The game's content, addressed by its path below assets/. Paths are case-sensitive and never lead
// out of that folder.
class Resources {
 public:
  // Looks for assets/ beside the program and in the folders above it; nothing when there is none.
  static std::optional<std::filesystem::path> FindAssetsFolder();
  static void SetFolder(std::filesystem::path folder);
  static const std::filesystem::path& Folder();

  // Content that exists only in memory and hides a file of the same name. For tests.
  static void Provide(std::string file, std::string text);

  // `file` includes its ending. A miss gives nothing and is not logged.
  static bool Exists(std::string_view file);
  static std::optional<std::string> ReadFile(std::string_view file);
  // The files in a folder and below it, sorted, as paths below assets/.
  static std::vector<std::string> List(std::string_view folder);

  // The document "<path>.yaml", parsed once. Null when there is none; throws ContentError when it
  // is malformed.
  static const Yaml* FindYaml(std::string_view path);
  // The document that `reference` names; a miss is an error at the reference's file and line.
  static const Yaml& ReferencedYaml(const Yaml& reference);

  // The T that `build(const Yaml&)` makes of "<path>.yaml", built once for the run. A missing or
  // malformed file is logged and gives null.
  template <class T, class Build>
  static std::shared_ptr<const T> Load(std::string_view path, Build build) {
    auto& built = Global<Cache<T>>().built;
    if (const auto found = built.find(path); found != built.end()) return found->second;
    try {
      if (const Yaml* yaml = FindYaml(path)) {
        std::shared_ptr<const T> resource = build(*yaml);
        return built[std::string(path)] = std::move(resource);
      }
      Log::Error("There is no resource '{}'", path);
    } catch (const ContentError& error) {
      Log::Error("{}", error.what());
    }
    return nullptr;
  }

 private:
  template <class T>
  using ByPath = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
  template <class T>
  struct Cache {
    ByPath<std::shared_ptr<const T>> built;
  };

  std::filesystem::path folder_;
  ByPath<std::string> provided_;
  ByPath<Yaml> documents_;
};

}  // namespace millrace
