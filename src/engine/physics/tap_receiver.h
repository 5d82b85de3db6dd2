#pragma once

#include "engine/scene/component.h"

namespace millrace {

// Base of components that hear of the pointer on their node's collider. A press goes to the nearest
// collider under the pointer that has such a component, whatever UI lies over it; the drags and the
// release follow the press wherever the pointer goes.
class TapReceiver : public Component {
 public:
  virtual void OnMouseDown() {}
  // In each later frame while the pointer is held.
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
};

// Hands this frame's pointer, as the main camera sees it, to the receivers.
void DeliverColliderTaps();

}  // namespace millrace
