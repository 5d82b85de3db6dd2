/*
 * Loads the boot scene first; if that fails, no other is tried.
 */
#include "app/game.h"

#include "engine/scene/scene.h"

namespace millrace {

bool StartGame(std::string_view devScene) {
  return Scene::Load("Boot") && (devScene.empty() || Scene::Load("dev/" + std::string(devScene)));
}

}  // namespace millrace
