#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace millrace {

// What a Tween refers to: a single change, or a time line of other states. Private to this folder.
class TweenState : public Tracked {
 public:
  // One entry of a time line: a tween, or else a callback.
  struct Entry {
    float at = 0;
    std::unique_ptr<TweenState> tween;
    Action callback;
    bool done = false;
  };

  // A new state among those that StepTweens plays.
  static TweenState& Launch();
  // Takes it out of those; null when a sequence has taken it already.
  std::unique_ptr<TweenState> Withdraw();

  bool IsAlive() const { return !dead && !target.Expired() && !owner.Expired(); }
  // Delay and all loops; infinite for an endless tween.
  float TotalLength() const;
  // Moves on to `time` since its start and runs what falls due on the way.
  void AdvanceTo(float time);
  void Add(Entry entry);

  Handle<const Tracked> target;
  Handle<const Tracked> owner;
  std::function<Tween::Apply()> begin;
  Action onUpdate;
  Action onComplete;
  Ease ease = Ease::OutQuad;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  float duration = 0;
  float delay = 0;
  float timeScale = 1;
  float elapsed = 0;
  float lastAppendedAt = 0;
  bool unscaled = false;
  bool finishing = false;
  bool dead = false;

 private:
  void Show(float position, bool backward);
  void Rewind();

  Tween::Apply apply_;
  std::vector<Entry> entries_;  // By time; equal times in the order added.
  int loop_ = 0;
  bool started_ = false;
  bool nested_ = false;
};

// A slot is null from the time a sequence takes its state until the next step.
using PlayingTweens = std::vector<std::unique_ptr<TweenState>>;

}  // namespace millrace
