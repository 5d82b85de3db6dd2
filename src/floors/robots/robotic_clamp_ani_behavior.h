#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace millrace {

// Passes on the event "OnClampOpen" of the gripper's animator, which is on the same node.
class RoboticClampAniBehavior : public Component {
 public:
  void OnClampOpen() { CallCopy(onClampOpen); }

  Action onClampOpen;

 private:
  void Awake() override;
};

}  // namespace millrace
