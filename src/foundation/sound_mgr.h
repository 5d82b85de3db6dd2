#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_source.h"
#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace {

// Plays the clips of "Sound/": one piece of music in a loop, and any number of sounds over it. A
// missing clip is logged and changes nothing.
class SoundMgr : public SingletonMonoBehavior<SoundMgr> {
 public:
  void PlayMusic(std::string_view name);
  // Seconds; 0 without music.
  float GetMusicLength() const;
  // A sound asked for again within a tenth of a second is left out.
  void PlaySound(std::string_view name);

  // `close` silences it whatever the volume.
  void SetMusicVol(float vol, bool close) { bgSource_->SetVolume(close ? 0 : vol); }
  void SetSoundVo(float vol, bool close) { soundSource_->SetVolume(close ? 0 : vol); }

 private:
  void Awake() override;

  Handle<AudioSource> soundSource_;
  Handle<AudioSource> bgSource_;
  std::map<std::string, double> playRecord_;  // When each sound last played, in game time.
};

}  // namespace millrace
