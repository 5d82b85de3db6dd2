#pragma once

#include "foundation/view/view_base.h"

namespace millrace {

class ParticleSystem;

// Lets a view play the particle systems directly below its child "FX".
class ViewFeature_FX : public IViewFeature {
 public:
  void Init(ViewBase& owner) override;
  void PlayFX();

 private:
  std::vector<Handle<ParticleSystem>> particleSystemList_;
};

}  // namespace millrace
