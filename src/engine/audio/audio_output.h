#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace millrace {

// Where sound goes. The platform installs its own; until then the game plays into silence.
class AudioOutput {
 public:
  // Names the source that a sound belongs to. One source may play several sounds at once.
  using SourceId = std::uint64_t;

  static AudioOutput& Get();
  static void Install(std::unique_ptr<AudioOutput> output);

  virtual ~AudioOutput() = default;

  // Volumes run from 0 to 1.
  virtual void Play(SourceId, std::shared_ptr<const AudioClip>, float /*volume*/, bool /*loop*/) {}
  // These two act on all sounds of the source.
  virtual void SetVolume(SourceId, float /*volume*/) {}
  virtual void Stop(SourceId) {}
};

}  // namespace millrace
