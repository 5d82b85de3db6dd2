/*
 * Passes sounds to the installed output under this component's instance id, so stopping or
 * changing the volume reaches all sounds it started.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"
#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<AudioSource> kAudioSource;

void AudioSource::Describe(Fields& field) {
  field("volume", volume_);
  field("loop", loop);
}

void AudioSource::Play() {
  // Comes first because the output would otherwise layer the sounds; it happens even when there is
  // no clip to play.
  Stop();
  if (clip && IsRunning()) AudioOutput::Get().Play(InstanceId(), clip, volume_, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> sound) {
  if (sound && IsRunning()) AudioOutput::Get().Play(InstanceId(), std::move(sound), volume_, false);
}

void AudioSource::Stop() { AudioOutput::Get().Stop(InstanceId()); }

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  AudioOutput::Get().SetVolume(InstanceId(), volume_);
}

}  // namespace millrace
