/*
 * Guards the save folder with a lock and finds a usable database in it. Load tries the save, then
 * its copy, then an empty start, and moves what is damaged out of the way. It must succeed before
 * Write or RenewCopy, which use the database that it leaves open.
 */
#include "engine/store/save_file.h"

#include <fmt/core.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include "engine/text/text_key.h"

namespace millrace {
namespace fs = std::filesystem;
namespace {

constexpr const char* kSave = "save.db";
constexpr const char* kCopy = "save.backup.db";
constexpr const char* kUnfinishedCopy = "save.backup.tmp";
constexpr const char* kLock = "save.lock";

constexpr std::string_view kRestored = TextKey(
    "Your save was damaged, so its last good copy was loaded. The damaged file is kept as:");
constexpr std::string_view kLost = TextKey(
    "Your save was damaged and has no good copy, so a new game begins. The damaged file is kept "
    "as:");

[[noreturn]] void FailToUse(const fs::path& folder, std::string_view reason) {
  throw SaveError(fmt::format("The game cannot save in {}: {}.", folder.string(), reason));
}

std::optional<std::uintmax_t> SizeOf(const fs::path& file) {
  return fs::exists(file) ? std::optional(fs::file_size(file)) : std::nullopt;
}

// SQLite would fill the rest of the page with zeros, and its check does not look into values. A log
// that has not been folded in yet may still hold the whole page.
bool EndsWithinAPage(const fs::path& database) {
  constexpr std::uintmax_t kPageSize = 4096;
  // SQLite files are whole pages: 8192 bytes pass, while 10000 leave 1808 over and count as cut. A
  // missing file counts as 0 and passes.
  return SizeOf(database).value_or(0) % kPageSize != 0 &&
         SizeOf(database.string() + "-wal").value_or(0) == 0;
}

}  // namespace

SaveFile::SaveFile(fs::path folder) : folder_(std::move(folder)), lock_(nullptr, std::fclose) {
  std::error_code error;
  fs::create_directories(folder_, error);
  if (error) FailToUse(folder_, error.message());
  // The "e" closes the file in child programs, which would otherwise keep the lock alive.
  lock_.reset(std::fopen((folder_ / kLock).c_str(), "we"));
  if (!lock_) FailToUse(folder_, std::strerror(errno));
  // LOCK_NB fails at once instead of waiting for the other game. The lock lasts as long as lock_,
  // which is destroyed after database_.
  if (flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
    throw SaveError(fmt::format("Another game is already using the save in {}.", folder_.string()));
  }
}

PrefMap SaveFile::Load(std::string& notice) {
  try {
    // SQLite takes a file that was cut to nothing for a new one; the copy tells the two apart.
    const bool hasCopy = fs::exists(folder_ / kCopy);
    // A missing save has no size, which differs from 0, so it does not count as emptied.
    const bool emptied = hasCopy && SizeOf(folder_ / kSave) == 0;
    if (auto values = emptied || EndsWithinAPage(folder_ / kSave) ? std::nullopt : TryOpen()) {
      return *values;
    }

    const std::string keptAs = SetAside().filename();
    if (hasCopy) {
      // Copied and not renamed, so the copy is still there if this file is damaged later.
      fs::copy_file(folder_ / kCopy, folder_ / kSave);
      if (auto values = TryOpen()) {
        notice = fmt::format("{}\n{}", kRestored, keptAs);
        return *values;
      }
      // The copy was damaged too. It gets a number of its own, while the notice names the original
      // save.
      SetAside();
    }
    notice = fmt::format("{}\n{}", kLost, keptAs);
    // Nothing is left under the save's name, so this creates an empty database.
    return TryOpen().value();
  } catch (const std::exception& error) {
    FailToUse(folder_, error.what());
  }
}

std::optional<PrefMap> SaveFile::TryOpen() {
  try {
    return database_.emplace(folder_ / kSave).ReadAll();
  } catch (const DatabaseError& error) {
    // Closes the file before SetAside renames it.
    database_.reset();
    // Only damage leads to the copy. A full disk or a missing permission must not cost the player
    // a good save.
    if (error.damaged) return std::nullopt;
    throw;
  }
}

fs::path SaveFile::SetAside() {
  fs::path aside;
  // Takes the first free number: with save.damaged-1.db present, the next is save.damaged-2.db.
  for (int n = 1; aside.empty() || fs::exists(aside); ++n) {
    aside = folder_ / fmt::format("save.damaged-{}.db", n);
  }
  // The log moves along under the matching name. Left behind, it would be taken for the log of the
  // file that replaces the save.
  for (const std::string suffix : {"-wal", "-shm", ""}) {
    const fs::path part = folder_ / (kSave + suffix);
    if (fs::exists(part)) fs::rename(part, aside.string() + suffix);
  }
  return aside;
}

void SaveFile::Write(const PrefMap& values, const std::set<std::string, std::less<>>& keys,
                     bool durable) {
  if (!keys.empty()) database_->Write(values, keys);
  // Runs even without changed keys, to make earlier commits durable.
  if (durable) database_->Sync();
}

void SaveFile::RenewCopy() {
  // The old copy stays until the new one is whole.
  std::error_code error;
  // A leftover from an interrupted renewal would make CopyTo fail, as its target must not exist.
  fs::remove(folder_ / kUnfinishedCopy, error);
  database_->CopyTo(folder_ / kUnfinishedCopy);
  fs::rename(folder_ / kUnfinishedCopy, folder_ / kCopy, error);
  if (error) throw DatabaseError(error.message().c_str(), false);
}

}  // namespace millrace
