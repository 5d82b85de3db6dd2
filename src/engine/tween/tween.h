#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/tween/ease.h"

namespace millrace {

class TweenState;

enum class LoopType { Restart, Yoyo };

// Refers to a change that plays over time; tweens.h makes them. A new tween is playing at once and
// dies when it completes, is killed, or loses its target or owner. Every method is safe on an empty
// or dead tween, and from inside the tween's own callbacks.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;

  // The general form. `begin` runs when the tween first moves, after any delay, and returns the
  // function that applies an eased progress. `target` may be null.
  using Apply = std::function<void(float progress)>;
  static Tween Make(const Tracked* target, float duration, std::function<Apply()> begin);

  // Ease::OutQuad unless set; a sequence is linear.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween SetTimeScale(float scale) const;
  // Runs on unscaled frame time.
  Tween SetUnscaled(bool unscaled = true) const;
  // It dies silently with `owner`, so its callbacks may capture that object.
  Tween SetOwner(const Tracked* owner) const;

  // Each replaces the callback given before.
  Tween OnUpdate(Action callback) const;
  Tween OnComplete(Action callback) const;

  bool IsActive() const;
  bool IsPlaying() const { return IsActive(); }
  // Of one loop.
  float Duration() const;

  // Stops it where it is; no callback runs.
  void Kill() const;
  // Jumps to the end and runs the callbacks still due. One without an end is only killed.
  void Complete() const;

 protected:
  friend class Sequence;
  explicit Tween(Handle<TweenState> state) : state_(state) {}

  Handle<TweenState> state_;
};

// Tweens, pauses and callbacks on one time line. A tween that is added is played by the sequence
// alone, so set it up before adding it.
class Sequence : public Tween {
 public:
  // Refers to no sequence; Create makes one.
  Sequence() = default;
  static Sequence Create(const Tracked* owner);

  // After all that is there.
  Sequence Append(Tween tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(Action callback) const;
  // Together with what was appended last.
  Sequence Join(Tween tween) const;
  Sequence Insert(float at, Tween tween) const;
  Sequence InsertCallback(float at, Action callback) const;
};

// Advances all tweens by the frame's time, oldest first.
void StepTweens();
void KillAllTweens();

}  // namespace millrace
