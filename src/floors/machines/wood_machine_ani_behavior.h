#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace millrace {

// Sits beside a machine's animator and passes on the two events of its work clip.
class WoodMachineAniBehavior : public Component {
 public:
  void OnMachineWoodComplete() { onMachineWoodComplete(); }
  void OnMachineComplete() { onMachineComplete(); }

  Event<> onMachineWoodComplete;  // The product is made.
  Event<> onMachineComplete;      // The cycle is over.

 private:
  void Awake() override;
  void OnAnimationEvent(std::string_view name);
};

}  // namespace millrace
