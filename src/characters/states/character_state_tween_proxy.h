#pragma once

#include <map>
#include <string>

#include "engine/tween/tween.h"

namespace millrace {

// The tweens of one state, by name. Stopping one never runs its completion.
class CharacterStateTweenProxy {
 public:
  // A key in use is refused with a warning unless `overrideExisting`. Tweens that are not playing
  // are forgotten here, the new one included.
  void LoadTween(const std::string& key, Tween newTween, bool overrideExisting);
  void StopTween(const std::string& key);
  void StopAllTweens();
  void RefreshSpeed(float speedMul);

 private:
  std::map<std::string, Tween> tweenDict_;
};

}  // namespace millrace
