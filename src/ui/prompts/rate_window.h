#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

// Asks whether the player would rate the game; only a yes leads to the store's own prompt.
class RateWindow : public BaseWindowWrapper<RateWindow> {
 private:
  void InitMsg() override;
  void OnYesClick();
};

}  // namespace millrace
