#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

// Tells the player that the last world is finished. Its one button enters the world that starts
// over.
class GameClearWindow : public BaseWindowWrapper<GameClearWindow> {
 private:
  void InitMsg() override;
  void OnGoClick();
};

}  // namespace millrace
