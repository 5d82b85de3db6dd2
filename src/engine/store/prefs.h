#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/event.h"

namespace millrace {

class SaveFile;

using PrefValue = std::variant<int, float, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

// The save cannot be used. The text is a whole sentence for the player.
class SaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The preference store: ints, floats and strings by key. Reads and writes work on memory; all
// writes of a frame reach the disk as one transaction at its end. Until Open is called nothing is
// saved.
class Prefs {
 public:
  Prefs();
  ~Prefs();

  // Loads "<folder>/save.db". Throws SaveError when the folder cannot be written or another game
  // has the save open. A damaged save is set aside and its last good copy used.
  static void Open(const std::filesystem::path& folder);

  // A key that is absent, or holds another type, gives the fallback.
  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetString(std::string_view key, std::string_view fallback = {});
  static bool HasKey(std::string_view key);
  static const PrefMap& All();

  static void SetInt(std::string_view key, int value) { Set(key, value); }
  static void SetFloat(std::string_view key, float value) { Set(key, value); }
  static void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  static void Set(std::string_view key, PrefValue value);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Asks that this frame's commit survive a power cut too. Never writes half a frame.
  static void Save();

  // Ends a frame. What cannot be written stays pending and is tried again.
  static void Commit();
  // Commits, makes that survive a power cut, and renews the copy of the last good save.
  static void Flush();

  // Tells the player, in a whole sentence, that a save was damaged or cannot be written.
  static Event<const std::string&>& OnTrouble();

 private:
  void Write(bool durable);
  void Report(const std::string& trouble);

  PrefMap values_;
  std::set<std::string, std::less<>> changed_;
  std::unique_ptr<SaveFile> file_;
  Event<const std::string&> onTrouble_;
  bool wantsDurable_ = false;
  bool failing_ = false;
  double retryAt_ = 0;
};

}  // namespace millrace
