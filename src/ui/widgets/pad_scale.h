#pragma once

#include "foundation/shell.h"
#include "foundation/util.h"

namespace millrace {

// A tall dialog is drawn smaller on a tablet, where it would otherwise tower over the game.
inline float DialogScale() {
  constexpr float kPadScale = 0.8f;
  return shell::IsPad() ? kPadScale : 1;
}

inline void ScaleForScreen(Node* dialog) { Util::SetScale(dialog, DialogScale()); }

}  // namespace millrace
