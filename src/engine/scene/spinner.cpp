/*
 * Turns a node a little each frame, at a speed that templates can set.
 */
#include "engine/scene/spinner.h"

#include "engine/core/frame_time.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<Spinner> kSpinner;

void Spinner::Describe(Fields& field) { field("speed", speed); }

void Spinner::Update() {
  Node& node = GetNode();
  // A frame of 0.02 seconds at 90 degrees a second adds 1.8 degrees.
  node.SetLocalRotation(node.LocalRotation() * Euler(speed * FrameTime::Delta()));
}

}  // namespace millrace
