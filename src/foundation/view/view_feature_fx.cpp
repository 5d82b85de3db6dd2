/*
 * Looks up the particle systems once, in Init, and later plays those that still exist; without the
 * "FX" child the list stays empty and PlayFX does nothing.
 */
#include "foundation/view/view_feature_fx.h"

#include "engine/particles/particle_system.h"

namespace millrace {

void ViewFeature_FX::Init(ViewBase& owner) {
  const Handle<Node> group = owner.Trans->Find("FX");
  if (!group) return;
  for (const Node* child : group->Children()) {
    if (const auto particles = child->Get<ParticleSystem>())
      particleSystemList_.push_back(particles);
  }
}

void ViewFeature_FX::PlayFX() {
  for (ParticleSystem* particles : particleSystemList_) {
    if (particles) particles->Play();
  }
}

}  // namespace millrace
