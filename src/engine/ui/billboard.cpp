/*
 * Copies the main camera's world rotation onto the node, and leaves the node as it is while there
 * is no main camera.
 */
#include "engine/ui/billboard.h"

#include "engine/scene/camera.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<Billboard> kBillboard;

void Billboard::Face() {
  if (const auto camera = Camera::Main()) GetNode().SetRotation(camera->GetNode().Rotation());
}

}  // namespace millrace
