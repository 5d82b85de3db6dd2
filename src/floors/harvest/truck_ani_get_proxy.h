#pragma once

#include <string>

#include "engine/scene/component.h"

namespace millrace {

class Animator;

// On a harvest floor's root: names the animator that works the truck's tool.
class TruckAniGetProxy : public Component {
 public:
  void Describe(Fields& field) override;

  Handle<Animator> truckArmAni;

 private:
  void Awake() override;

  std::string path_;
};

}  // namespace millrace
