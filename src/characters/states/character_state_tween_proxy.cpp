/*
 * Holds tweens by key so that a state can stop them or change their speed together. Loading under
 * a key first kills what was there, then drops entries that no longer play.
 */
#include "characters/states/character_state_tween_proxy.h"

#include "engine/core/log.h"

namespace millrace {

void CharacterStateTweenProxy::LoadTween(const std::string& key, Tween newTween,
                                         bool overrideExisting) {
  if (!overrideExisting && tweenDict_.contains(key)) {
    return Log::Warning("Tween key '{}' already exists. Skipped loading.", key);
  }
  // Needed before emplace, which leaves an existing entry as it is: the new tween would not be
  // stored and the old one would run on.
  StopTween(key);
  tweenDict_.emplace(key, newTween);
  std::erase_if(tweenDict_, [](const auto& entry) { return !entry.second.IsPlaying(); });
}

void CharacterStateTweenProxy::StopTween(const std::string& key) {
  if (const auto entry = tweenDict_.extract(key)) entry.mapped().Kill();
}

void CharacterStateTweenProxy::StopAllTweens() {
  for (const auto& [key, tween] : tweenDict_) tween.Kill();
  tweenDict_.clear();
}

void CharacterStateTweenProxy::RefreshSpeed(float speedMul) {
  for (const auto& [key, tween] : tweenDict_) tween.SetTimeScale(speedMul);
}

}  // namespace millrace
