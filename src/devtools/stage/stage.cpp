/*
 * Hides the other roots of the top scene and shows its own child "Set" while the battle state is
 * Game, again in each LateUpdate, so a root that is activated later is hidden too.
 */
#include "devtools/stage/stage.h"

#include "app/battle_mgr.h"
#include "engine/scene/scene.h"

namespace millrace {

const RegisterComponent<Stage> kStage;

void Stage::LateUpdate() {
  if (BattleMgr::Instance().state != BattleState::Game) return;
  for (const Handle<Node>& root : Scene::Top().Children()) {
    if (root && root != &GetNode()) root->SetActive(false);
  }
  if (const auto set = GetNode().Find("Set")) set->SetActive(true);
}

}  // namespace millrace
