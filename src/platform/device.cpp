/*
 * Fills Host from the system clock, the C library and SDL, tunes malloc, and derives the save
 * folder from the environment. The clock and the time zone are handed over as functions, so they
 * are asked at each use. The language and the platform's name are read once, when ConnectDevice
 * runs.
 */
#include "platform/device.h"

#include <SDL.h>
#include <malloc.h>

#include <chrono>
#include <ctime>
#include <random>

#include "engine/core/host.h"
#include "engine/math/random.h"
#include "platform/render/gl.h"

namespace millrace {
namespace {

double UtcNow() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// The offset in force at that moment, so summer time counts: two hours east of UTC gives 7200. A
// time that cannot be converted gives 0.
int UtcOffsetAt(double unixSeconds) {
  const auto time = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  return localtime_r(&time, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

std::optional<std::string> PreferredLanguage() {
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(),
                                                                SDL_free);
  if (!locale || !locale->language) return std::nullopt;
  const std::string language = locale->language;
  // "en" and "US" become "en-US"; without a country it is just "en".
  return locale->country ? language + "-" + locale->country : language;
}

// An unset variable gives an empty path, which is not absolute, so DefaultSaveDir passes over it.
std::filesystem::path PathFromEnvironment(const char* name) {
  const char* value = SDL_getenv(name);
  return value ? value : "";
}

}  // namespace

void ConnectDevice() {
  Host& host = Host::Get();
  host.utcNow = UtcNow;
  host.utcOffsetAt = UtcOffsetAt;
  host.language = PreferredLanguage().value_or(host.language);
  host.operatingSystem = SDL_GetPlatform();
  Rng() = Random(std::random_device()());
}

void KeepFreedMemory() {
  constexpr int kMegabyte = 1 << 20;
  // Blocks below this size come from the heap instead of a mapping of their own, which would go
  // back to the system when freed.
  mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
  mallopt(M_TRIM_THRESHOLD, 64 * kMegabyte);
}

std::filesystem::path DefaultSaveDir() {
  const auto data = PathFromEnvironment("XDG_DATA_HOME");
  if (data.is_absolute()) return data / "millrace";
  const auto home = PathFromEnvironment("HOME");
  if (home.is_absolute()) return home / ".local/share/millrace";
  throw PlatformError("There is no home folder to save in; name a folder with --save-dir.");
}

}  // namespace millrace
