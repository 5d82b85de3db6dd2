/*
 * Registers three window components that add nothing to their base class.
 */
#include "ui/dormant/state_windows.h"

namespace millrace {

const RegisterComponent<BattleWindow> kBattleWindow;
const RegisterComponent<GameOverWindow> kGameOverWindow;
const RegisterComponent<PauseWindow> kPauseWindow;

}  // namespace millrace
