/*
 * Builds tweens and sequences and plays them once a frame. A Tween is only a handle: its setters
 * write into a TweenState, which sits in the global list of playing tweens until a sequence
 * withdraws it or it dies. StepTweens moves each listed state that is alive by the frame's time,
 * and that state moves whatever is nested in it. Killing only sets a mark; DropDead destroys
 * marked states later.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/tween/tween_state.h"

namespace millrace {
namespace {

void Advance(TweenState& state, float time) {
  if (!CatchAndLog("tween", [&] { state.AdvanceTo(time); })) state.dead = true;
}

void Finish(TweenState& state) {
  // Its own callbacks may ask again while it jumps to the end.
  if (std::exchange(state.finishing, true)) return;
  // With a delay of 1, a duration of 2 and 3 loops this jumps to 7. An endless tween has an
  // infinite length and skips the jump.
  const float length = state.TotalLength();
  if (state.IsAlive() && std::isfinite(length)) Advance(state, length);
  state.dead = true;
}

// Moves them out first, because what their callbacks captured may use tweens as it dies.
void DropDead(PlayingTweens& playing) {
  PlayingTweens dead;
  for (auto& state : playing) {
    if (state && !state->IsAlive()) dead.push_back(std::move(state));
  }
  // Also clears the slots that Withdraw left null. The dead states are destroyed after this, when
  // the function returns.
  std::erase(playing, nullptr);
}

}  // namespace

Tween Tween::Make(const Tracked* target, float duration, std::function<Apply()> begin) {
  TweenState& state = TweenState::Launch();
  state.target = target;
  // A negative or NaN duration becomes 0, which shows the end value on the first step after the
  // delay.
  state.duration = duration > 0 ? duration : 0;
  state.begin = std::move(begin);
  return Tween(&state);
}

Tween Tween::SetEase(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  // Waited once before the first loop, not before each one.
  if (state_) state_->delay = seconds;
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  if (!state_) return *this;
  // Any negative count means endless, and 0 still plays once.
  state_->loops = count < 0 ? kForever : std::max(count, 1);
  state_->loopType = type;
  return *this;
}

Tween Tween::SetTimeScale(float scale) const {
  // At 0 the tween stands still but stays alive. Only StepTweens reads the scale, so it has no
  // effect on a tween inside a sequence.
  if (state_) state_->timeScale = scale > 0 ? scale : 0;
  return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
  if (state_) state_->unscaled = unscaled;
  return *this;
}

Tween Tween::SetOwner(const Tracked* owner) const {
  if (state_) state_->owner = owner;
  return *this;
}

Tween Tween::OnUpdate(Action callback) const {
  if (state_) state_->onUpdate = std::move(callback);
  return *this;
}

Tween Tween::OnComplete(Action callback) const {
  if (state_) state_->onComplete = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return state_ && state_->IsAlive(); }
float Tween::Duration() const { return state_ ? state_->duration : 0; }

void Tween::Kill() const {
  if (state_) state_->dead = true;
}

void Tween::Complete() const {
  if (state_) Finish(*state_);
}

Sequence Sequence::Create(const Tracked* owner) {
  TweenState& state = TweenState::Launch();
  state.owner = owner;
  Sequence sequence;
  sequence.state_ = &state;
  return sequence;
}

Sequence Sequence::Append(Tween tween) const {
  // Marks the old end as the start for this tween and for later Joins: after appending 2 s and
  // then 1 s, a Join starts at 2.
  if (state_) state_->lastAppendedAt = state_->duration;
  return Join(tween);
}

Sequence Sequence::AppendInterval(float seconds) const {
  if (!state_) return *this;
  state_->lastAppendedAt = state_->duration;
  if (seconds > 0) state_->duration += seconds;
  return *this;
}

Sequence Sequence::AppendCallback(Action callback) const {
  // The empty interval moves the mark to the end, so a following Join starts with the callback.
  return AppendInterval(0).InsertCallback(Duration(), std::move(callback));
}

Sequence Sequence::Join(Tween tween) const {
  return Insert(state_ ? state_->lastAppendedAt : 0, tween);
}

Sequence Sequence::Insert(float at, Tween tween) const {
  if (!state_ || !tween.state_) {
    // Without a sequence to play it, the tween would otherwise go on playing by itself.
    tween.Kill();
  } else if (auto inner = tween.state_->Withdraw()) {
    state_->Add({.at = at, .tween = std::move(inner)});
  }
  return *this;
}

Sequence Sequence::InsertCallback(float at, Action callback) const {
  if (state_) state_->Add({.at = at, .callback = std::move(callback)});
  return *this;
}

void StepTweens() {
  auto& playing = Global<PlayingTweens>();
  // One that a callback makes begins with the next frame.
  for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
    // Taken by index, because a callback may launch a tween and make the vector reallocate.
    TweenState* state = playing[i].get();
    if (!state || !state->IsAlive()) continue;
    const float delta = state->unscaled ? FrameTime::UnscaledDelta() : FrameTime::Delta();
    Advance(*state, state->elapsed + delta * state->timeScale);
  }
  // Erasing inside the loop would shift later states under the index.
  DropDead(playing);
}

void KillAllTweens() {
  for (const auto& state : Global<PlayingTweens>()) {
    if (state) state->dead = true;
  }
  DropDead(Global<PlayingTweens>());
}

}  // namespace millrace
