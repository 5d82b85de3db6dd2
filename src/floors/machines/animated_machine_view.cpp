/*
 * Holds the part of a machine's cycle that its subclasses share. A subclass calls SetData, then
 * Attach to subscribe to the clip's events, and StartClip for each piece; the events come back
 * through two virtual methods. ClearData undoes the subscription.
 */
#include "floors/machines/animated_machine_view.h"

#include "economy/factory/factory_mgr.h"
#include "engine/anim/animator.h"
#include "floors/machines/wood_machine_ani_behavior.h"

namespace millrace {

void AnimatedMachineView::SetData(bool playCreateAni) {
  unlockAniTween_.Kill();
  isWorking_ = false;
  // Keeps IsIdle false during the build. The subclass has to clear it when its build ends.
  isCreating_ = playCreateAni;
  ItemGO->SetActive(true);
}

void AnimatedMachineView::ClearData() {
  unlockAniTween_.Complete();
  Detach();
  ItemGO->SetActive(false);
}

void AnimatedMachineView::RefreshSpeed() {
  // Does nothing before Attach, so a subclass calls it again once the animator is there.
  if (animRoot_) animRoot_->SetSpeed(FactoryMgr::Instance().GetBoostSpeedMul());
}

void AnimatedMachineView::Attach(Node& animRoot) {
  animRoot_ = animRoot.Require<Animator>();
  animRoot_->Rebind();
  const auto relay = animRoot.Require<WoodMachineAniBehavior>();
  relay->onMachineWoodComplete.Add(this, &AnimatedMachineView::OnMachineWoodComplete);
  relay->onMachineComplete.Add(this, &AnimatedMachineView::OnMachineComplete);
}

// The node outlives this view, and gets a new one at the next visit or upgrade.
void AnimatedMachineView::Detach() {
  if (!animRoot_) return;
  const auto relay = animRoot_->GetNode().Get<WoodMachineAniBehavior>();
  relay->onMachineWoodComplete.RemoveAllOf(this);
  relay->onMachineComplete.RemoveAllOf(this);
  // Emptying the handle makes a second Detach return early.
  std::exchange(animRoot_, nullptr)->Rebind();
}

void AnimatedMachineView::StartClip() { animRoot_->SetBool(workFlag_, true); }

void AnimatedMachineView::OnMachineWoodComplete() { CallCopy(woodCompleteCallback_, *this); }

void AnimatedMachineView::OnMachineComplete() {
  isWorking_ = false;
  // The flag has to drop, or the next StartClip would set a value that is already true.
  if (animRoot_) animRoot_->SetBool(workFlag_, false);
}

}  // namespace millrace
