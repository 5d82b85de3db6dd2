/*
 * Switches to the loading state, loads a scene and enters the next state. Both ways end in
 * LoadSceneSyn; the asynchronous one only puts a progress message and one frame before it.
 */
#include "app/load_scene_mgr.h"

#include "engine/scene/scene.h"
#include "foundation/co_delegator.h"
#include "foundation/messages/send.h"

namespace millrace {

void LoadSceneMgr::LoadScene(std::string sceneName, GameState nextState, bool syn) {
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  if (syn) {
    LoadSceneSyn(sceneName, nextState);
  } else {
    CoDelegator::Coroutine(LoadSceneAsyn(std::move(sceneName), nextState));
  }
}

void LoadSceneMgr::LoadSceneSyn(const std::string& sceneName, GameState nextState) {
  Scene::Load(sceneName);
  GameStateMgr::Instance().SwitchState(nextState);
}

// Takes the name by value: the coroutine resumes after LoadScene has returned, when a reference to
// its argument would dangle.
Task LoadSceneMgr::LoadSceneAsyn(std::string sceneName, GameState nextState) {
  Send::SendMsg(SendType::LoadingProgress, 0.f);
  co_await NextFrame();
  LoadSceneSyn(sceneName, nextState);
}

}  // namespace millrace
