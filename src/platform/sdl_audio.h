#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "engine/audio/audio_output.h"
#include "platform/gl_window.h"

namespace millrace {

// Plays the game's sounds on the default device, which it opens for the first of them. Without a
// device it is silent.
class SdlAudio final : public AudioOutput {
 public:
  ~SdlAudio() override;

  void Play(SourceId source, std::shared_ptr<const AudioClip> clip, float volume,
            bool loop) override;
  void SetVolume(SourceId source, float volume) override;
  void Stop(SourceId source) override;
  void SetPaused(bool paused);

 private:
  static constexpr int kChannels = 24;

  // A clip in the device's format.
  struct Sound {
    std::vector<Uint8> bytes;
    Mix_Chunk chunk{};
  };

  bool Open();
  Mix_Chunk& ChunkOf(const std::shared_ptr<const AudioClip>& clip);

  std::optional<SdlSubsystem> subsystem_;
  bool open_ = false;
  std::map<std::shared_ptr<const AudioClip>, Sound> sounds_;
  std::array<std::optional<SourceId>, kChannels> owners_;  // Who played last on each channel.
};

}  // namespace millrace
