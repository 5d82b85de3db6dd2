#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/store/prefs.h"

struct sqlite3;

namespace millrace {

class DatabaseError : public std::runtime_error {
 public:
  DatabaseError(const char* reason, bool damaged) : std::runtime_error(reason), damaged(damaged) {}

  // The file's contents are at fault, and not the disk or the folder.
  bool damaged;
};

// One SQLite file of keys and values. Every failure throws DatabaseError.
class Database {
 public:
  // Creates the file when there is none.
  explicit Database(const std::filesystem::path& file);

  // Checks the whole file first.
  PrefMap ReadAll();
  // One transaction. A key that `values` lacks is deleted.
  void Write(const PrefMap& values, const std::set<std::string, std::less<>>& keys);
  // Returns once all that was written would survive a power cut.
  void Sync();
  // A complete database in a file that must not exist yet.
  void CopyTo(const std::filesystem::path& file);

 private:
  class Statement;

  void Execute(const char* sql);

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace millrace
