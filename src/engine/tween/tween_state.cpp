/*
 * Works out what a state shows at a given time. AdvanceTo turns the time into a loop and a
 * position within it, and Show applies the eased progress there and passes local times on to
 * nested states, which go through AdvanceTo in turn. Times are absolute, not steps, so a jump to
 * the end takes the same path as a frame.
 */
#include "engine/tween/tween_state.h"

#include <algorithm>
#include <limits>

#include "engine/core/global.h"
#include "engine/math/math.h"

namespace millrace {

TweenState& TweenState::Launch() {
  return *Global<PlayingTweens>().emplace_back(std::make_unique<TweenState>());
}

std::unique_ptr<TweenState> TweenState::Withdraw() {
  auto& playing = Global<PlayingTweens>();
  const auto slot =
      std::ranges::find(playing.rbegin(), playing.rend(), this, &std::unique_ptr<TweenState>::get);
  if (slot == playing.rend()) return nullptr;
  // A nested state stays alive when it finishes, since its sequence may loop and need it again.
  nested_ = true;
  // Leaves an empty slot instead of erasing, so the indices of a running StepTweens still hold.
  return std::move(*slot);
}

float TweenState::TotalLength() const {
  if (loops == Tween::kForever) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(loops);
}

void TweenState::Add(Entry entry) {
  // The length is read now; changes to the inner tween after this do not lengthen the sequence.
  duration = std::max(duration, entry.at + (entry.tween ? entry.tween->TotalLength() : 0));
  const auto place = std::ranges::upper_bound(entries_, entry.at, {}, &Entry::at);
  entries_.insert(place, std::move(entry));
}

void TweenState::AdvanceTo(float time) {
  elapsed = time;
  if (time < delay) return;
  // Runs once, so every loop starts from the same captured values.
  if (!std::exchange(started_, true) && begin) apply_ = begin();

  const bool finished = time >= TotalLength();
  // With delay 1, duration 2 and 3 loops, time 4.5 is loop 1 at position 1.5; time 7 stays in loop
  // 2, the last.
  const int loop = finished ? loops - 1 : duration > 0 ? TruncToInt((time - delay) / duration) : 0;
  const auto isBackward = [this](int n) { return loopType == LoopType::Yoyo && n % 2 == 1; };
  if (loop != loop_) {
    // A time line has to reach its end before it begins again.
    if (!entries_.empty()) Show(duration, isBackward(loop_));
    loop_ = loop;
    Rewind();
  }
  // A time line that holds an endless tween has no finite duration to multiply.
  const float loopStart = loop == 0 ? 0 : duration * static_cast<float>(loop);
  Show(finished ? duration : time - delay - loopStart, isBackward(loop));
  if (IsAlive()) CallCopy(onUpdate);

  // An endless tween sheds whole pairs of loops, or its float time would stop growing within days.
  if (loops == Tween::kForever && loop_ >= 2 && !nested_) {
    // A pair keeps the direction of a Yoyo: with delay 1 and duration 2, 5.5 in loop 2 becomes 1.5
    // in loop 0, both at position 0.5.
    elapsed -= 2 * duration;
    loop_ -= 2;
  }
  if (!finished || !IsAlive()) return;
  // Set before the callback, which therefore finds the tween no longer active.
  dead = !nested_;
  CallCopy(onComplete);
}

void TweenState::Show(float position, bool backward) {
  if (backward) position = duration - position;
  if (apply_ && IsAlive()) apply_(ApplyEase(ease, duration > 0 ? position / duration : 1));

  for (std::size_t n = 0; n < entries_.size() && IsAlive(); ++n) {
    Entry& entry = entries_[backward ? entries_.size() - 1 - n : n];
    const float length = entry.tween ? entry.tween->TotalLength() : 0;
    if (entry.done || (backward ? position > entry.at + length : position < entry.at)) continue;
    entry.done = backward ? position <= entry.at : position >= entry.at + length;
    if (!entry.tween) {
      CallCopy(entry.callback);
    } else if (entry.tween->IsAlive()) {
      // Otherwise entries that an inner time line has marked done would be passed over as its time
      // runs back.
      if (backward) entry.tween->Rewind();
      // An entry at 2 of length 3 gets 2 at position 4, and exactly 3 from position 5 on, however
      // far the frame overshoots.
      entry.tween->AdvanceTo(entry.done && !backward ? length : std::max(position - entry.at, 0.f));
    }
  }
}

void TweenState::Rewind() {
  for (Entry& entry : entries_) {
    entry.done = false;
    if (entry.tween) entry.tween->Rewind();
  }
}

}  // namespace millrace
