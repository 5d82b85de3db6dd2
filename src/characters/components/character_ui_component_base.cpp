/*
 * Shows and hides the parts of a display and fills two progress images over time. InitUI collects
 * the parts through the derived class's hooks, StartProgress and StartIconProgress set a bar
 * running, and Update advances both bars. A bar that fills up hides its root and then calls its
 * callback once.
 */
#include "characters/components/character_ui_component_base.h"

#include "characters/character_view.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/scene/camera.h"
#include "engine/ui/graphics/image.h"

namespace millrace {

void CharacterUIComponentBase::InitUI() {
  const auto hideOrWarn = [this](Node* part, bool complete, std::string_view warning) {
    if (part && complete) return part->SetActive(false);
    Log::Warning("Customer {} {}", View().ItemGO->Name(), warning);
  };
  InitRoot();
  hideOrWarn(uiRoot_, true, "缺少UI根节点, 禁用UI组件功能");
  // Taken once, so a child added to the root later has no say in whether the root is shown.
  if (uiRoot_) autoSetUIList_ = uiRoot_->Children();
  InitProgressRoot();
  hideOrWarn(progress_.root, progress_.fill, "普通进度条未完全初始化 禁用相关功能");
  InitIconRoot();
  hideOrWarn(iconProgress_.root, iconProgress_.fill && imgIcon_,
             "图标进度条未完全初始化 禁用相关功能");
}

void CharacterUIComponentBase::SetData() {
  for (const auto& [name, element] : uiElements_) {
    if (element) element->SetActive(false);
  }
}

void CharacterUIComponentBase::ClearData() {
  for (const auto& [name, element] : std::exchange(uiElements_, {})) {
    if (element) element->Destroy();
  }
  // Stopping drops the callback without calling it.
  progress_.Stop();
  iconProgress_.Stop();
}

void CharacterUIComponentBase::Update() {
  if (!uiRoot_) return;
  // At a speedMul of 2, a bar of 4 seconds is full after 2.
  const float seconds = FrameTime::Delta() * View().speedMul;
  progress_.Advance(seconds);
  iconProgress_.Advance(seconds);
  // After the bars, because one that has just filled hides itself and may leave the root with
  // nothing to show.
  AutoSetUI();
}

void CharacterUIComponentBase::StartProgress(float duration, Action onComplete) {
  if (!uiRoot_ || !progress_.fill) return;
  progress_.Show(true);
  progress_.Start(duration, std::move(onComplete));
}

void CharacterUIComponentBase::ShowIcon(const Sprite* sprite) {
  if (!imgIcon_) return;
  imgIcon_->SetSprite(sprite);
  iconProgress_.Show(true);
  if (iconProgress_.fill) iconProgress_.fill->SetFillAmount(0);
}

void CharacterUIComponentBase::StartIconProgress(float duration, Action onComplete) {
  if (iconProgress_.fill) iconProgress_.Start(duration, std::move(onComplete));
}

void CharacterUIComponentBase::HideIcon() {
  iconProgress_.Show(false);
  iconProgress_.Stop();
}

void CharacterUIComponentBase::AutoSetUI() {
  if (!uiRoot_) return;
  uiRoot_->SetActive(std::ranges::any_of(
      autoSetUIList_, [](const Node* part) { return part && part->ActiveSelf(); }));
}

// A bar that is already running starts again from empty, and its earlier callback is replaced
// without being called.
void CharacterUIComponentBase::Progress::Start(float seconds, Action callback) {
  fill->SetFillAmount(0);
  duration = seconds;
  timer = 0;
  isRunning = true;
  onComplete = std::move(callback);
}

void CharacterUIComponentBase::Progress::Stop() {
  isRunning = false;
  onComplete = nullptr;
}

void CharacterUIComponentBase::Progress::Advance(float seconds) {
  if (!isRunning) return;
  timer += seconds;
  // After 1 of 4 seconds the image is filled to 0.25.
  fill->SetFillAmount(timer / duration);
  if (const Camera* camera = Camera::Main(); camera && root) {
    // Takes the camera's own direction, so the bar stays parallel to the screen wherever the
    // character turns. This happens only while the bar runs.
    root->SetRotation(LookRotation(camera->GetNode().Forward()));
  }
  if (timer < duration) return;
  // The bar is stopped and hidden and its callback taken out before the call, so that the callback
  // can start the next bar without this one undoing it.
  isRunning = false;
  Show(false);
  CallCopy(std::exchange(onComplete, nullptr));
}

void CharacterUIComponentBase::Progress::Show(bool shown) const {
  if (root) root->SetActive(shown);
}

}  // namespace millrace
