/*
 * Feed calls just queue samples or add up wheel movement, and BeginFrame replays the queue into
 * the state that the frame reads. Replay stops at the first sample that has to wait; it and those
 * behind it stay queued in order.
 */
#include "engine/input/input.h"

namespace millrace {
namespace {

constexpr float kScrollPerNotch = 0.1f;

}  // namespace

void Input::FeedPointer(Vec2 position, bool held) { queue_.push_back({kPointer, position, held}); }

void Input::FeedTouch(int id, Vec2 position, bool held) { queue_.push_back({id, position, held}); }

void Input::FeedWheel(float notches) { pendingScroll_ += notches * kScrollPerNotch; }

void Input::BeginFrame() {
  wasHeld_ = held_;
  scroll_ = std::exchange(pendingScroll_, 0);
  std::erase_if(touches_, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : touches_) touch = {touch.id, touch.position, {0, 0}, TouchPhase::Stationary};

  while (!queue_.empty()) {
    const Sample& sample = queue_.front();
    if (!(sample.touchId == kPointer ? TakePointer(sample) : TakeTouch(sample))) break;
    queue_.pop_front();
  }
}

bool Input::TakePointer(const Sample& sample) {
  // The frame of a press or a release reports the very place where it happened.
  if (held_ != wasHeld_) return false;
  position_ = sample.position;
  held_ = sample.held;
  return true;
}

bool Input::TakeTouch(const Sample& sample) {
  const auto touch = std::ranges::find(touches_, sample.touchId, &Touch::id);
  const bool isNew = touch == touches_.end();
  // The release of an unknown finger is consumed; refusing it would block the queue for good.
  if (isNew && !sample.held) return true;
  if (!isNew && (touch->phase == TouchPhase::Began || touch->phase == TouchPhase::Ended)) {
    return false;
  }
  if (touches_.empty()) primaryTouch_ = sample.touchId;
  // This comes before touches_ changes, because a refused sample is replayed whole next frame.
  if (sample.touchId == primaryTouch_ && !TakePointer(sample)) return false;

  if (isNew) {
    touches_.push_back({sample.touchId, sample.position});
    return true;
  }
  // Moves within one frame add up: 10 to 13 to 18 gives a delta of 8.
  touch->delta += sample.position - touch->position;
  touch->position = sample.position;
  touch->phase = sample.held ? TouchPhase::Moved : TouchPhase::Ended;
  // Fingers still down do not take over the pointer; the next primary is chosen once touches_ is
  // empty.
  if (!sample.held && sample.touchId == primaryTouch_) primaryTouch_ = kPointer;
  return true;
}

}  // namespace millrace
