/*
 * Chooses in each Tick between letting the animator run by itself and holding it in manual mode
 * while time gathers. Once enough has gathered, it queues a request with AnimatorLODScheduler,
 * which later calls PerformUpdate to spend it. Enabling registers the component there, and
 * disabling takes it out together with its request.
 */
#include "roads/animator_lod_mono.h"

#include "engine/resources/fields.h"
#include "engine/scene/camera.h"
#include "roads/animator_lod_scheduler.h"

namespace millrace {

const RegisterComponent<AnimatorLODMono> kAnimatorLODMono;

void AnimatorLODMono::Describe(Fields& field) {
  field("outOfViewFps", outOfViewFps);
  field("viewBounds", viewBoundsPath_);
  field("ForceUsePointViewCheck", ForceUsePointViewCheck);
}

void AnimatorLODMono::OnEnable() {
  const Node& node = GetNode();
  animator_ = node.Require<Animator>();
  if (!animator_) return;
  animator_->SetManual(true);
  viewBounds_ =
      viewBoundsPath_.empty() ? node.Get<Collider>() : node.Require<Collider>(viewBoundsPath_);
  ResetWait();
  // Makes the first Tick apply its result even when out of view, which equals the initial
  // lastInView_ and would otherwise count as no change.
  isFirstCheck_ = true;
  AnimatorLODScheduler::Instance().Register(this);
}

void AnimatorLODMono::OnDisable() {
  AnimatorLODScheduler::Instance().Unregister(this);
  lastInView_ = false;
}

void AnimatorLODMono::Tick(float deltaTime) {
  const bool inView = IsInView();
  if (inView != lastInView_ || isFirstCheck_) OnViewStateChanged(inView);
  lastInView_ = inView;
  isFirstCheck_ = false;
  if (inView || outOfViewFps <= 0) return;

  accumulatedTime_ += deltaTime;
  // At outOfViewFps 2 a request comes after 0.5 seconds. Time is added before this test, so what
  // passes while a request is queued is made up too.
  if (accumulatedTime_ < 1 / outOfViewFps || pendingUpdate_) return;
  pendingUpdate_ = true;
  waitFrames = 0;
  AnimatorLODScheduler::Instance().RequestUpdate(this);
}

void AnimatorLODMono::OnViewStateChanged(bool inView) {
  if (animator_) animator_->SetManual(!inView);
  accumulatedTime_ = 0;
  if (inView) ResetWait();
}

void AnimatorLODMono::PerformUpdate() {
  // Copied first, because ResetWait clears it.
  const float seconds = accumulatedTime_;
  ResetWait();
  if (animator_) animator_->Advance(seconds);
}

void AnimatorLODMono::ResetWait() {
  accumulatedTime_ = 0;
  pendingUpdate_ = false;
  waitFrames = 0;
}

bool AnimatorLODMono::IsInView() const {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) return false;
  if (viewBounds_ && !ForceUsePointViewCheck) {
    return camera->GetFrustum().Intersects(viewBounds_->WorldBounds());
  }
  const Rect view{{DEFAULT_X_RANGE.x, DEFAULT_Y_RANGE.x}, {DEFAULT_X_RANGE.y, DEFAULT_Y_RANGE.y}};
  const Vec3 point = camera->WorldToViewport(GetNode().Position());
  // The ranges reach 5% past the screen, so a point at x 1.03 still counts as seen. A negative z
  // lies behind the camera.
  return point.z >= 0 && view.Contains(point);
}

}  // namespace millrace
