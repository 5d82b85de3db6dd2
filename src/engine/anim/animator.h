#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/animation_rig.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace millrace {

// Plays keyframed clips on the nodes below it and raises their events (see docs/motion.md).
// Parameters choose the state that plays. Each time its node is shown it starts from its first
// state; switching the component off only pauses it. It runs whether or not anything is drawn.
class Animator : public Component {
 public:
  // A name that no state mentions is ignored, and reads as false or 0. A change takes effect with
  // the next advance, or at once when made by an event's handler.
  void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name) { SetFloat(name, 1); }
  bool GetBool(std::string_view name) const { return GetFloat(name) > 0; }
  float GetFloat(std::string_view name) const;

  float Speed() const { return speed_; }
  // Never negative.
  void SetSpeed(float speed) { speed_ = std::max(speed, 0.f); }

  // Clears all parameters and shows the beginning of the first state.
  void Rebind();
  // Shows the beginning of the current state.
  void Restart();

  // Moves on by `seconds` times its speed, even while switched off, but not while hidden. Every
  // event on the way is raised once, so one long step ends where many short ones would.
  void Advance(float seconds);
  // While manual, frames do not advance it.
  bool IsManual() const { return manual_; }
  void SetManual(bool manual) { manual_ = manual; }

  std::string_view CurrentState() const;
  // Seconds of one pass at speed 1.
  float LongestClipLength() const;

  void Describe(Fields& field) override;

  // Gets the name of each event that a clip passes, with the nodes posed for that moment.
  Event<std::string_view> onEvent;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  bool CanPlay() const { return GetNode().ActiveInHierarchy() && rig_.IsBound(); }
  const AnimationState& State() const { return rig_.GetAnimation()->states[state_]; }
  bool Holds(const AnimationState& state) const;
  std::optional<int> TakeTriggeredState();
  int WantedState() const;
  void FollowParameters();
  void Enter(int state);
  void Rewind();
  void Elapse(float seconds);
  void PassStop();
  void Sample();
  void Show();

  AnimationRig rig_;
  std::vector<float> parameters_;
  float speed_ = 1;
  bool manual_ = false;
  bool startsAfresh_ = true;

  int state_ = 0;
  float time_ = 0;
  std::size_t nextEvent_ = 0;
  bool atEnd_ = false;
  float fadeLeft_ = 0;
  bool poseStale_ = false;
};

// Advances every running animator by the frame's time.
void StepAnimators();

}  // namespace millrace
