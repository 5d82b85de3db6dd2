#pragma once

#include "engine/scene/component.h"

namespace millrace {

// Beside an arm's animator: passes on the moment at which the arm strikes, which its clip marks
// with the event "OnAnimationEvent".
class Truck_AniEvent : public Component {
 public:
  void OnAnimationEvent() { CallCopy(OnHitAction); }

  Action OnHitAction;

 private:
  void Awake() override;
};

}  // namespace millrace
