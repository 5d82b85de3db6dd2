/*
 * Keeps the preference map in one SQLite table and turns failed statuses into DatabaseError. The
 * constructor opens the file with folding on close switched off, and ReadAll switches it on again
 * once the contents have passed the check. Write then applies changed keys in one transaction, and
 * Sync forces the log to disk.
 */
#include "engine/store/database.h"

#include <sqlite3.h>

namespace millrace {
namespace {

int Check(int status) {
  // These three are returned and not just accepted, because NextRow tells a row from the end by
  // them.
  if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE) return status;
  // SQLITE_ERROR from our fixed statements means that the tables are not ours.
  const bool damaged =
      status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errstr(status), damaged);
}

}  // namespace

// A prepared statement for one scope. It must be gone before the connection closes, since
// sqlite3_close refuses while statements are open.
class Database::Statement {
 public:
  Statement(Database& database, const char* sql) {
    Check(sqlite3_prepare_v2(database.connection_.get(), sql, -1, &statement_, nullptr));
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(statement_); }

  template <class... Values>
  void Run(const Values&... values) {
    // SQLite counts parameters from 1, and the fold binds from left to right.
    int index = 0;
    (Bind(++index, values), ...);
    NextRow();
    // Without the reset the statement could not be bound again for the next key.
    sqlite3_reset(statement_);
  }

  bool NextRow() { return Check(sqlite3_step(statement_)) == SQLITE_ROW; }

  std::string Text(int column) {
    // The text is fetched before its size, because fetching may convert the value and change its
    // length.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }

  PrefValue Value(int column) {
    // The value column has no declared type, so SQLite keeps what was bound: 1.0f comes back as a
    // float, not as the int 1.
    switch (sqlite3_column_type(statement_, column)) {
      case SQLITE_INTEGER:
        return sqlite3_column_int(statement_, column);
      case SQLITE_FLOAT:
        return static_cast<float>(sqlite3_column_double(statement_, column));
      default:
        return Text(column);
    }
  }

 private:
  void Bind(int index, int value) { sqlite3_bind_int(statement_, index, value); }
  void Bind(int index, float value) { sqlite3_bind_double(statement_, index, value); }
  void Bind(int index, const std::string& text) {
    // SQLITE_STATIC makes no copy, so the string must live until the step is done. Run's arguments
    // do.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }

  sqlite3_stmt* statement_ = nullptr;
};

Database::Database(const std::filesystem::path& file) : connection_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int status = sqlite3_open(file.c_str(), &opened);
  // A failed open can still hand back a connection that must be closed, so it is owned before the
  // status is checked.
  connection_.reset(opened);
  Check(status);
  // SQLite may quietly open a file read-only when it cannot write to it. That fails here, and not
  // as damage.
  if (sqlite3_db_readonly(opened, "main")) Check(SQLITE_READONLY);
  // Closing must not fold the log into a file that turns out to be damaged.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  // With a write-ahead log a commit survives a kill without waiting for the disk.
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

PrefMap Database::ReadAll() {
  Statement check(*this, "PRAGMA quick_check");
  // A sound file gives the single row "ok"; otherwise the rows describe the faults.
  if (!check.NextRow() || check.Text(0) != "ok") Check(SQLITE_CORRUPT);
  PrefMap values;
  for (Statement rows(*this, "SELECT key, value FROM prefs"); rows.NextRow();) {
    values[rows.Text(0)] = rows.Value(1);
  }
  sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return values;
}

void Database::Write(const PrefMap& values, const std::set<std::string, std::less<>>& keys) {
  // Outside the try, since a failed BEGIN leaves nothing to roll back.
  Execute("BEGIN");
  try {
    Statement put(*this, "REPLACE INTO prefs VALUES (?, ?)");
    Statement erase(*this, "DELETE FROM prefs WHERE key = ?");
    for (const std::string& key : keys) {
      if (const auto found = values.find(key); found == values.end()) {
        erase.Run(key);
      } else {
        std::visit([&](const auto& value) { put.Run(key, value); }, found->second);
      }
    }
    Execute("COMMIT");
  } catch (const DatabaseError&) {
    // Not through Execute, whose exception would replace the one that tells what went wrong.
    sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

// With synchronous at NORMAL a commit alone does not wait for the disk; the checkpoint does.
void Database::Sync() { Execute("PRAGMA wal_checkpoint(TRUNCATE)"); }

void Database::CopyTo(const std::filesystem::path& file) {
  Statement(*this, "VACUUM INTO ?").Run(file.string());
}

void Database::Execute(const char* sql) {
  Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

}  // namespace millrace
