/*
 * Holds the preferences in memory and remembers which keys changed. Set and the deletions touch
 * only memory; Commit and Flush pass the map and the changed keys to SaveFile through Write. When
 * that fails the keys stay pending, and Commit holds off until the retry time, while Flush tries
 * at once.
 */
#include "engine/store/prefs.h"

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/store/save_file.h"
#include "engine/text/text_key.h"

namespace millrace {
namespace {

constexpr double kRetrySeconds = 2;

template <class T>
const T* Find(std::string_view key) {
  const auto found = Prefs::All().find(key);
  // Nothing is converted: GetFloat on a stored int 3 gives the fallback, not 3.0.
  return found == Prefs::All().end() ? nullptr : std::get_if<T>(&found->second);
}

void TryRenewCopy(SaveFile& file) {
  try {
    file.RenewCopy();
  } catch (const DatabaseError& error) {
    // Only logged, since the save itself is not affected.
    Log::Warning("The copy of the save could not be renewed: {}", error.what());
  }
}

}  // namespace

Prefs::Prefs() = default;
// Defined here because the header only declares SaveFile, and destroying the pointer needs the
// whole type.
Prefs::~Prefs() = default;

void Prefs::Open(const std::filesystem::path& folder) {
  Prefs& prefs = Global<Prefs>();
  auto file = std::make_unique<SaveFile>(folder);
  std::string notice;
  // If loading throws, the old values and file are still in place.
  prefs.values_ = file->Load(notice);
  prefs.changed_.clear();
  prefs.file_ = std::move(file);
  // An empty save is not copied here, so that it does not replace a fuller copy.
  if (!prefs.values_.empty()) TryRenewCopy(*prefs.file_);
  if (!notice.empty()) prefs.Report(notice);
}

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Prefs::HasKey(std::string_view key) { return All().contains(key); }

const PrefMap& Prefs::All() { return Global<Prefs>().values_; }

void Prefs::Set(std::string_view key, PrefValue value) {
  Prefs& prefs = Global<Prefs>();
  if (const auto found = prefs.values_.find(key); found == prefs.values_.end()) {
    prefs.values_.emplace(key, std::move(value));
  } else if (found->second != value) {
    found->second = std::move(value);
  } else {
    return;
  }
  prefs.changed_.emplace(key);
}

void Prefs::DeleteKey(std::string_view key) {
  Prefs& prefs = Global<Prefs>();
  // The key may point into the very entry that is erased, as it does in DeleteAll, so it is copied
  // first.
  std::string owned(key);
  // A key in changed_ that values_ lacks is what tells the database to delete it.
  if (prefs.values_.erase(owned) > 0) prefs.changed_.insert(std::move(owned));
}

void Prefs::DeleteAll() {
  while (!All().empty()) DeleteKey(All().begin()->first);
}

void Prefs::Save() { Global<Prefs>().wantsDurable_ = true; }

void Prefs::Commit() {
  Prefs& prefs = Global<Prefs>();
  if (prefs.failing_ && FrameTime::UnscaledNow() < prefs.retryAt_) return;
  prefs.Write(prefs.wantsDurable_);
}

void Prefs::Flush() {
  Prefs& prefs = Global<Prefs>();
  prefs.Write(true);
  if (prefs.file_ && !prefs.failing_) TryRenewCopy(*prefs.file_);
}

Event<const std::string&>& Prefs::OnTrouble() { return Global<Prefs>().onTrouble_; }

void Prefs::Write(bool durable) {
  try {
    if (file_) file_->Write(values_, changed_, durable);
    // Reached only when nothing was thrown. After a failure the keys and the wish for durability
    // remain for the next try.
    changed_.clear();
    wantsDurable_ = false;
    failing_ = false;
  } catch (const DatabaseError& error) {
    retryAt_ = FrameTime::UnscaledNow() + kRetrySeconds;
    // Only the first failure in a row is reported; a success in between makes the next one news
    // again.
    if (std::exchange(failing_, true)) return;
    Report(fmt::format(
        "{}\n{}", TextKey("The game cannot be saved. It keeps trying, and your last save is safe."),
        error.what()));
  }
}

void Prefs::Report(const std::string& trouble) {
  Log::Error("{}", trouble);
  onTrouble_(trouble);
}

}  // namespace millrace
