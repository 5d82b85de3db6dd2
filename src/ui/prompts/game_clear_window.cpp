/*
 * Binds the window's one button, which closes the window, has FactoryMgr enter the reset world and
 * only then sends NewWorld.
 */
#include "ui/prompts/game_clear_window.h"

#include "economy/factory/factory_mgr.h"

namespace millrace {

const RegisterComponent<GameClearWindow> kGameClearWindow;

void GameClearWindow::InitMsg() {
  bindings.Click(GetNode().Require<PointerTarget>("Root/BG/btnYes"), this,
                 &GameClearWindow::OnGoClick);
}

void GameClearWindow::OnGoClick() {
  CloseWindow();
  FactoryMgr::Instance().EnterResetWorld();
  Send::SendMsg(SendType::NewWorld);
}

}  // namespace millrace
