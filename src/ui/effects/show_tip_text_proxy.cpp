/*
 * Runs one floating text from Play until it hands itself back to ShowTipMgr. Its node is reused,
 * so Play overwrites what the last showing left behind: pose, colour, source, start time and
 * pending task.
 */
#include "ui/effects/show_tip_text_proxy.h"

#include "engine/anim/animator.h"
#include "engine/core/frame_time.h"
#include "engine/ui/graphics/text.h"
#include "ui/effects/show_tip_mgr.h"

namespace millrace {

void ShowTipTextProxy::Awake() {
  tmpText_ = GetNode().Require<Text>("Canvas/Text");
  animator_ = GetNode().Get<Animator>();
  // Read once, before Play first overwrites it, so that the template's colour can be restored
  // after a coloured showing.
  if (tmpText_) defaultTextColor_ = tmpText_->color;
}

void ShowTipTextProxy::Play(Vec3 position, std::string text, float scale, Color color,
                            float duration) {
  GetNode().SetActive(true);
  GetNode().SetPosition(position);
  GetNode().SetLocalScale(Vec3(scale));
  source_ = nullptr;
  shownAt_ = FrameTime::Now();
  SetText(std::move(text));
  if (tmpText_) tmpText_->color = color == ShowTipMgr::kTemplateColor ? defaultTextColor_ : color;
  // A recycling task left from an earlier showing would take this one away too soon.
  StopAllTasks();
  if (animator_) animator_->Restart();
  const float clipLength = animator_ ? animator_->LongestClipLength() : 0;
  // A clip of 1.2 seconds wins over a duration of 1; the duration counts only when the clip length
  // is 0.
  StartTask(RecycleAfter(clipLength > 0 ? clipLength : duration));
}

void ShowTipTextProxy::SetText(std::string text) {
  if (tmpText_) tmpText_->SetText(std::move(text));
}

void ShowTipTextProxy::StartGathering(const void* source, double gain) {
  source_ = source;
  gain_ = gain;
}

bool ShowTipTextProxy::IsGathering(const void* source, float seconds) const {
  return source_ == source && FrameTime::Now() - shownAt_ < seconds;
}

Task ShowTipTextProxy::RecycleAfter(float seconds) {
  if (seconds > 0) co_await Seconds(seconds);
  ShowTipMgr::Instance().RecycleText(this);
}

}  // namespace millrace
