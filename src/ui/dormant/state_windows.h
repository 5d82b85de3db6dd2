#pragma once

// The windows of game states that play never enters. They show nothing and do nothing.

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class BattleWindow : public BaseWindowWrapper<BattleWindow> {};
class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};
class PauseWindow : public BaseWindowWrapper<PauseWindow> {};

}  // namespace millrace
