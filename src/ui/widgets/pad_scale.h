#pragma once

#include "foundation/shell.h"
#include "foundation/util.h"

namespace millrace {

// A tall dialog is drawn smaller on a tablet, where it would otherwise tower over the game.
inline void ScaleForScreen(Node* dialog) {
  constexpr float kPadScale = 0.8f;
  Util::SetScale(dialog, shell::IsPad() ? kPadScale : 1);
}

}  // namespace millrace
