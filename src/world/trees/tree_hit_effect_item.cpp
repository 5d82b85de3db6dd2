/*
 * Shows one effect at a place, restarts its particles and counts its time down. Init must run
 * before the first Play, because it collects the particle systems that Play restarts.
 */
#include "world/trees/tree_hit_effect_item.h"

#include "engine/particles/particle_system.h"

namespace millrace {

void TreeHitEffectItem::Init(std::string_view effectName) {
  effectName_ = effectName;
  particleList_ = GetNode().GetAllInChildren<ParticleSystem>();
}

void TreeHitEffectItem::Play(Vec3 position, int activeChildIndex, float duration) {
  GetNode().SetPose(position, LookRotation(Flat(position)));
  // A negative index, such as kAllChildren, leaves the active state of each child as it is.
  if (activeChildIndex >= 0) SetActiveChild(activeChildIndex);
  GetNode().SetActive(true);
  for (ParticleSystem* particles : particleList_) {
    if (!particles || !particles->IsRunning()) continue;
    particles->Clear(false);
    particles->Play(false);
  }
  hideTime_ = duration;
}

void TreeHitEffectItem::Stop() {
  hideTime_ = 0;
  GetNode().SetActive(false);
}

void TreeHitEffectItem::SetActiveChild(int index) {
  for (int i = 0; i < GetNode().ChildCount(); ++i) GetNode().Child(i)->SetActive(i == index);
}

}  // namespace millrace
