#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace millrace {

// Plays clips for as long as it runs. Sound has no position.
class AudioSource : public Component {
 public:
  // Plays `clip` from its start, in place of whatever this source was playing.
  void Play();
  // Once, over whatever is playing. A null clip is ignored.
  void PlayOneShot(std::shared_ptr<const AudioClip> sound);
  void Stop();

  float Volume() const { return volume_; }
  // Clamped to 0..1; sounds that are playing follow.
  void SetVolume(float volume);

  void Describe(Fields& field) override;

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;

 private:
  void OnDisable() override { Stop(); }

  float volume_ = 1;
};

}  // namespace millrace
