/*
 * Turns WAV files into samples in memory and shares them by path. Find looks in the global map
 * first, and otherwise reads the file and hands its bytes to FromWav, which walks the chunks for
 * the format and the data. Only successes are stored, so a path that failed is read again on the
 * next call.
 */
#include "engine/audio/audio_clip.h"

#include <map>
#include <string>

#include "engine/resources/resources.h"

namespace millrace {
namespace {

using LoadedClips = std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>;

constexpr std::size_t kFileHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;
constexpr std::uint32_t kPcm = 1;

// Goes from the last byte to the first: 0x10 0x27 gives 0x2710, which is 10000. The caller must
// make sure that the bytes are there.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
  std::uint32_t value = 0;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[offset + size]);
  return value;
}

// The body of the first chunk with that tag, cut to what the file holds.
std::optional<std::string_view> FindChunk(std::string_view file, std::string_view tag) {
  for (std::size_t at = kFileHeaderSize; at + kChunkHeaderSize <= file.size();) {
    const std::size_t size = LittleEndian(file, at + tag.size(), 4);
    if (file.substr(at, tag.size()) == tag) return file.substr(at + kChunkHeaderSize, size);
    // Chunks start at even offsets, so an odd body is followed by a padding byte: a size of 5
    // moves on by 14.
    at += kChunkHeaderSize + size + size % 2;
  }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Find(std::string_view path) {
  LoadedClips& loaded = Global<LoadedClips>();
  if (const auto found = loaded.find(path); found != loaded.end()) return found->second;
  const std::string file = std::string(path) + ".wav";
  const auto bytes = Resources::ReadFile(file);
  if (!bytes) return nullptr;
  auto clip = FromWav(*bytes);
  if (!clip) {
    Log::Error("assets/{} is no 16-bit PCM sound", file);
    return nullptr;
  }
  return loaded[std::string(path)] = std::make_shared<AudioClip>(*std::move(clip));
}

std::optional<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  const auto format = FindChunk(bytes, "fmt ");
  const auto data = FindChunk(bytes, "data");
  // The size check comes before any field is read; the last one used ends at byte 16.
  if (!bytes.starts_with("RIFF") || !format || format->size() < kFormatSize || !data) {
    return std::nullopt;
  }
  AudioClip clip;
  clip.channels = static_cast<int>(LittleEndian(*format, 2, 2));
  clip.sampleRate = static_cast<int>(LittleEndian(*format, 4, 4));
  const bool pcm16 = LittleEndian(*format, 0, 2) == kPcm && LittleEndian(*format, 14, 2) == 16;
  // Length divides by both numbers, so neither may be zero. A rate too large for an int turns
  // negative and is refused here too.
  if (!pcm16 || clip.channels <= 0 || clip.sampleRate <= 0) return std::nullopt;
  // An odd last byte is dropped: 7 bytes make 3 samples.
  clip.samples.resize(data->size() / 2);
  for (std::size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = static_cast<std::int16_t>(LittleEndian(*data, 2 * i, 2));
  }
  return clip;
}

float AudioClip::Length() const {
  // Samples per channel over the rate: 88200 samples in 2 channels at 44100 last 1 second.
  return static_cast<float>(samples.size() / channels) / static_cast<float>(sampleRate);
}

}  // namespace millrace
