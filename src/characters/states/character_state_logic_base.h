#pragma once

#include <string>

#include "characters/states/character_state_tween_proxy.h"

namespace millrace {

class CharacterView;

// One piece of a character's behaviour. Whatever it starts ends when it is left: its loaded tweens
// are killed, and callbacks that were guarded by it or given it as their owner never run.
class CharacterStateLogicBase : public Tracked {
 public:
  explicit CharacterStateLogicBase(CharacterView& unitView) : unitView_(unitView) {}

  virtual void OnEnter() {}
  // An override calls this first.
  virtual void OnExit();
  virtual void OnUpdate() {}
  virtual void OnFixedUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void RefreshSpeed();

  // For the debug label.
  virtual std::string GetStateStr() const { return {}; }
  virtual std::string GetSubStateStr() const { return {}; }
  virtual std::string GetExInfoStr() const { return {}; }

  // The tween runs at the character's speed from now on.
  void LoadTween(Tween tween) { LoadTween("default", tween, true); }
  void LoadTween(const std::string& key, Tween tween, bool overrideExisting);
  void StopAllTweens() { tweenProxy_.StopAllTweens(); }

 protected:
  CharacterView& unitView_;
  CharacterStateTweenProxy tweenProxy_;
};

}  // namespace millrace
