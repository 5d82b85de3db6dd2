/*
 * Evaluates curves at a given time, spaces out the starts of a track's matches, and looks up
 * parameters and states by name.
 */
#include "engine/anim/animation.h"

#include "engine/math/math.h"

namespace millrace {

float AnimationCurve::At(float time) const {
  // The first key later than `time`. A key exactly at `time` has been reached, and of several at
  // the same time the last one counts.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  const Key& last = *std::prev(next);
  // Active is a switch, so it keeps its value up to the next key.
  if (next == keys.end() || channel == Channel::Active) return last.value;
  const float progress = ApplyEase(next->ease, InverseLerp(last.time, next->time, time));
  return last.value + (next->value - last.value) * progress;
}

float AnimationTrack::DelayOf(int match, int count) const {
  // A spread of 1 over 5 matches makes a gap of 0.25, so match 2 starts 0.5 after the delay. A
  // single match has no gap to share out.
  const float gap = stagger + (count > 1 ? spread / static_cast<float>(count - 1) : 0);
  return delay + gap * static_cast<float>(match);
}

std::optional<int> Animation::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name);
  if (found == parameters.end()) return std::nullopt;
  return static_cast<int>(found - parameters.begin());
}

std::optional<int> Animation::FindState(std::string_view name) const {
  const auto found = std::ranges::find(states, name, &AnimationState::name);
  if (found == states.end()) return std::nullopt;
  return static_cast<int>(found - states.begin());
}

}  // namespace millrace
