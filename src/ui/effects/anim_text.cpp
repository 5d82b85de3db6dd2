/*
 * Runs a label from the number on display to a new target over animTime_ seconds. SetTarget sets
 * the span and Update steps through it. A jump shows the target and leaves Update nothing to do.
 */
#include "ui/effects/anim_text.h"

#include "engine/core/frame_time.h"
#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<AnimText> kAnimText;

void AnimText::Describe(Fields& field) {
  Text::Describe(field);
  field("headStr", headStr_);
  field("animTime", animTime_);
  field("skipNumLimit", skipNumLimit_);
}

void AnimText::SetTarget(int target) {
  // Widened to 64 bits, since the difference of two ints may overflow.
  const bool jump = skipAnim_ || std::abs(std::int64_t{target} - curValue_) <= skipNumLimit_;
  skipAnim_ = false;
  if (jump) Show(target);
  lastValue_ = curValue_;
  targetValue_ = target;
  curAnimTime_ = jump ? animTime_ : 0;
}

void AnimText::Update() {
  if (curAnimTime_ >= animTime_) return;
  curAnimTime_ += FrameTime::Delta();
  const double span = static_cast<double>(targetValue_) - lastValue_;
  // From 10 to 20, a share of 0.55 gives 5.5, cut to 5, so 15 shows.
  Show(TruncToInt(lastValue_ + std::trunc(Clamp01(curAnimTime_ / animTime_) * span)));
}

void AnimText::Show(int value) {
  curValue_ = value;
  SetText(headStr_ + std::to_string(value));
}

}  // namespace millrace
