#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace millrace {

// A sound, decoded and in memory.
struct AudioClip {
  // The clip in "<path>.wav", loaded once. Null, and not logged, when there is no such file; one
  // that is not 16-bit PCM is logged.
  static std::shared_ptr<const AudioClip> Find(std::string_view path);
  static std::optional<AudioClip> FromWav(std::string_view bytes);

  // Seconds.
  float Length() const;

  int sampleRate = 44100;
  int channels = 1;
  std::vector<std::int16_t> samples;  // The channels take turns.
};

}  // namespace millrace
