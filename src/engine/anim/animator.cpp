/*
 * Plays one animation state at a time: each advance picks the state from the parameters, runs its
 * clock to the next event or the end of the clip, and poses the nodes through the rig. Awake has
 * to bind the rig and size the parameters before anything can play. Rewind and Elapse mark the
 * pose stale, and Show writes it to the nodes only then. A fade mixes the pose of the new state
 * with the one held on entering it.
 */
#include "engine/anim/animator.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/core/roster.h"
#include "engine/resources/fields.h"

namespace millrace {
namespace {

// Events and ends of clips that may follow each other with no time between them.
constexpr int kMaxStopsAtOneMoment = 100;

}  // namespace

const RegisterComponent<Animator> kAnimator;

void Animator::Describe(Fields& field) {
  field("states", rig_);
  field("speed", speed_);
  field.Check(speed_ >= 0, "the speed cannot be negative");
}

void Animator::Awake() {
  rig_.Bind(GetNode());
  if (const Animation* animation = rig_.GetAnimation()) {
    parameters_.resize(animation->parameters.size());
    state_ = animation->home;
  }
}

void Animator::OnEnable() {
  if (!rig_.GetAnimation()) return;
  Roster<Animator>::Join(this);
  if (!std::exchange(startsAfresh_, false)) return;
  state_ = rig_.GetAnimation()->home;
  Restart();
}

void Animator::OnDisable() {
  if (!rig_.GetAnimation()) return;
  Roster<Animator>::Leave(this);
  // Switched off on a visible node, it keeps its place. Once hidden it starts over when next
  // enabled, and triggers not yet taken are dropped while other parameters stay.
  if (GetNode().ActiveInHierarchy()) return;
  startsAfresh_ = true;
  for (const AnimationState& state : rig_.GetAnimation()->states) {
    if (state.trigger) parameters_[*state.trigger] = 0;
  }
}

void Animator::SetFloat(std::string_view name, float value) {
  // Parameters get entries only from an animation, so this also covers having none.
  if (parameters_.empty()) return;
  if (const auto index = rig_.GetAnimation()->FindParameter(name)) parameters_[*index] = value;
}

float Animator::GetFloat(std::string_view name) const {
  const auto index = parameters_.empty() ? std::nullopt : rig_.GetAnimation()->FindParameter(name);
  return index ? parameters_[*index] : 0;
}

void Animator::Rebind() {
  if (!rig_.IsBound()) return;
  std::ranges::fill(parameters_, 0.f);
  state_ = rig_.GetAnimation()->home;
  Restart();
}

void Animator::Restart() {
  if (!rig_.IsBound()) return;
  fadeLeft_ = 0;
  Rewind();
  Show();
}

std::string_view Animator::CurrentState() const {
  return rig_.IsBound() ? std::string_view(State().name) : std::string_view();
}

float Animator::LongestClipLength() const { return rig_.LongestLength(); }

// Goes from stop to stop, since an event's handler may change the speed or the state to play.
void Animator::Advance(float seconds) {
  for (int stops = 0; stops < kMaxStopsAtOneMoment; ++stops) {
    // Asked again at each stop, because a handler may have hidden the node.
    if (!CanPlay()) return;
    FollowParameters();
    const float length = rig_.LengthOf(state_);
    // A loop starts over only after the parameters had their chance to leave at the end. A clip of
    // no length stays at its end, or it would go round for ever.
    if (atEnd_ && State().loop && length > 0) Rewind();

    const auto& events = State().events;
    const float stop = nextEvent_ < events.size() ? events[nextEvent_].time : length;
    // At speed 0 a stop ahead is infinitely far away, so the step just elapses. With a looping
    // clip of 1 s, an event at 0.4 and a step of 1.5 at speed 1, the stops use 0.4, 0.6 and 0.4;
    // the last 0.1 leaves the clock at 0.5.
    const float needed = stop > time_ ? (stop - time_) / (speed_ * State().speed) : 0;
    if (atEnd_ || !(needed <= seconds)) {
      Elapse(seconds);
      return Show();
    }
    Elapse(needed);
    // Only time that really shrinks the remainder counts as progress; a tiny amount can vanish in
    // rounding.
    if (seconds - needed < seconds) stops = 0;
    seconds -= needed;
    // Sets the exact value, so that rounding cannot leave the clock just short of the stop.
    time_ = stop;
    PassStop();
  }
  Log::Error("The animation of '{}' goes round without taking time", GetNode().Path());
}

void Animator::Elapse(float seconds) {
  if (atEnd_ && fadeLeft_ <= 0) return;
  if (!atEnd_) time_ += seconds * speed_ * State().speed;
  // The fade follows the animator's speed but not the state's: at speed 2, a fade of 0.5 lasts
  // 0.25 s.
  fadeLeft_ -= seconds * speed_;
  poseStale_ = true;
}

void Animator::PassStop() {
  if (nextEvent_ == State().events.size()) {
    atEnd_ = true;
    return;
  }
  // Moves past the event before raising it, since the handler may restart the clip and set the
  // index itself.
  const std::string& name = State().events[nextEvent_++].name;
  Show();
  CatchAndLog(name, [&] { onEvent(name); });
}

void Animator::FollowParameters() {
  if (const auto triggered = TakeTriggeredState()) return Enter(*triggered);
  if (const int wanted = WantedState(); wanted != state_) Enter(wanted);
}

std::optional<int> Animator::TakeTriggeredState() {
  const auto& states = rig_.GetAnimation()->states;
  for (int i = 0; i < std::ssize(states); ++i) {
    // Taking a trigger clears it. The search ends at the first one set, so triggers of later
    // states wait for the next look.
    if (states[i].trigger && std::exchange(parameters_[*states[i].trigger], 0.f) > 0) return i;
  }
  return std::nullopt;
}

int Animator::WantedState() const {
  const Animation& animation = *rig_.GetAnimation();
  const AnimationState& current = State();
  // Such a state cannot be left before its end by conditions, only by a trigger.
  const bool playsThrough = current.finish || (current.when.empty() && !current.loop);
  if (playsThrough && !atEnd_) return state_;

  // Searched from the back, so of several states whose conditions hold the last one wins.
  for (int i = static_cast<int>(animation.states.size()) - 1; i >= 0; --i) {
    if (Holds(animation.states[i])) return i;
  }
  // A state whose own conditions no longer hold gives way at once; one without conditions moves on
  // only at its end.
  if (!current.when.empty()) return current.then.value_or(animation.home);
  return atEnd_ ? current.then.value_or(state_) : state_;
}

bool Animator::Holds(const AnimationState& state) const {
  return !state.when.empty() && std::ranges::all_of(state.when, [&](const auto& condition) {
    return (parameters_[condition.parameter] > condition.threshold) == condition.above;
  });
}

void Animator::Enter(int state) {
  // Must come before the state changes. It samples the old state with any fade still running, so
  // an interrupted fade goes on from the mixed pose.
  Sample();
  rig_.Hold();
  state_ = state;
  fadeLeft_ = State().fade;
  Rewind();
}

void Animator::Rewind() {
  time_ = 0;
  nextEvent_ = 0;
  atEnd_ = false;
  poseStale_ = true;
}

void Animator::Sample() {
  // With 0.2 left of a fade of 0.5 the weight is 0.6. A state without a fade never reaches the
  // division.
  rig_.Sample(state_, time_, fadeLeft_ > 0 ? 1 - fadeLeft_ / State().fade : 1);
}

void Animator::Show() {
  if (!std::exchange(poseStale_, false)) return;
  Sample();
  rig_.Apply();
}

void StepAnimators() {
  const float seconds = FrameTime::Delta();
  for (const Handle<Animator>& animator : Roster<Animator>::Snapshot()) {
    // Checked just before its turn, as an earlier animator's handler may have destroyed or stopped
    // this one.
    if (animator && animator->IsRunning() && !animator->IsManual()) animator->Advance(seconds);
  }
}

}  // namespace millrace
