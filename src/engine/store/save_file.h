#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/database.h"

namespace millrace {

// The save in its folder: "save.db", the copy of its last good state, and the lock that keeps a
// second game out.
class SaveFile {
 public:
  // Throws SaveError when the folder cannot be written or is locked.
  explicit SaveFile(std::filesystem::path folder);

  // Throws SaveError when the disk fails. A damaged save is moved aside and replaced by the copy,
  // or by an empty save, and `notice` then says so to the player.
  PrefMap Load(std::string& notice);

  // These throw DatabaseError.
  void Write(const PrefMap& values, const std::set<std::string, std::less<>>& keys, bool durable);
  void RenewCopy();

 private:
  // Nothing when the file is damaged.
  std::optional<PrefMap> TryOpen();
  std::filesystem::path SetAside();

  std::filesystem::path folder_;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> lock_;
  std::optional<Database> database_;
};

}  // namespace millrace
