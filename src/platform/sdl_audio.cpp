/*
 * Plays clips through SDL_mixer, one channel for each sound. Play opens the device if need be,
 * takes a free channel, notes its owner and starts the converted clip; SetVolume and Stop find
 * their channels by that owner. Converted clips are kept for as long as the output lives, as the
 * mixer reads their bytes in place.
 */
#include "platform/sdl_audio.h"

#include "engine/core/log.h"

namespace millrace {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kAnyFreeChannel = -1;
constexpr int kForEver = -1;

int MixerVolume(float volume) { return RoundToInt(Clamp01(volume) * MIX_MAX_VOLUME); }

// Empty for a clip whose format cannot be converted.
std::vector<Uint8> Convert(const AudioClip& clip) {
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(clip.channels), clip.sampleRate,
                         AUDIO_S16SYS, kStereo, kSampleRate),
      SDL_FreeAudioStream);
  if (!stream) return {};
  const auto bytes = std::as_bytes(std::span(clip.samples));
  SDL_AudioStreamPut(stream.get(), bytes.data(), static_cast<int>(bytes.size()));
  // Brings out the tail that the converter holds back while it waits for more input.
  SDL_AudioStreamFlush(stream.get());
  std::vector<Uint8> converted(SDL_AudioStreamAvailable(stream.get()));
  SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size()));
  return converted;
}

}  // namespace

SdlAudio::~SdlAudio() {
  // Runs before the members go, so mixing ends while the clips' bytes and the subsystem still
  // exist.
  if (open_) Mix_CloseAudio();
}

bool SdlAudio::Open() {
  // One attempt is made; later calls return its result, even a failure.
  if (subsystem_) return open_;
  open_ = subsystem_.emplace(SDL_INIT_AUDIO).IsRunning() &&
          Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames, nullptr, 0) == 0;
  if (open_) {
    Mix_AllocateChannels(kChannels);
  } else {
    Log::Info("There is no audio device, so the game is silent");
  }
  return open_;
}

Mix_Chunk& SdlAudio::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
  const auto [entry, isNew] = sounds_.try_emplace(clip);
  Sound& sound = entry->second;
  if (isNew) {
    sound.bytes = Convert(*clip);
    // The zero tells the mixer that it does not own the bytes. Map entries stay where they are, so
    // the chunk's address holds.
    sound.chunk = {0, sound.bytes.data(), static_cast<Uint32>(sound.bytes.size()), MIX_MAX_VOLUME};
  }
  return sound.chunk;
}

void SdlAudio::Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume,
                    bool loop) {
  if (!Open()) return;
  const int channel = Mix_GroupAvailable(kAnyFreeChannel);
  // With all 24 channels busy, the new sound is dropped.
  if (channel < 0) return;
  owners_[channel] = source;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, &ChunkOf(clip), loop ? kForEver : 0);
}

void SdlAudio::SetVolume(SourceId source, float volume) {
  for (int channel = 0; channel < kChannels; ++channel) {
    // A channel keeps its owner after its sound ends, until Play hands it on.
    if (owners_[channel] == source) Mix_Volume(channel, MixerVolume(volume));
  }
}

void SdlAudio::Stop(SourceId source) {
  for (int channel = 0; channel < kChannels; ++channel) {
    if (owners_[channel] == source) Mix_HaltChannel(channel);
  }
}

void SdlAudio::SetPaused(bool paused) {
  // Checks the flag and does not call Open, so pausing never opens a device.
  if (open_) (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
}

}  // namespace millrace
