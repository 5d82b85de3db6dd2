/*
 * Turns a node by adding to its own copy of the Euler angles, which it takes afresh whenever it is
 * enabled.
 */
#include "ui/effects/rotate_proxy.h"

#include "engine/core/frame_time.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<RotateProxy> kRotateProxy;

void RotateProxy::Describe(Fields& field) { field("speed", speed); }

void RotateProxy::OnEnable() { angles_ = GetNode().LocalEuler(); }

void RotateProxy::Update() {
  // The modulo also wraps downwards: 10 degrees less 30 gives 340.
  angles_ = glm::mod(angles_ + speed * FrameTime::Delta(), 360.f);
  GetNode().SetLocalEuler(angles_);
}

}  // namespace millrace
