#pragma once

#include <string>

namespace millrace {

// Shows a sentence over everything else until the player taps it away. It needs no window system
// of the game, so it also serves before the game has started.
void ShowNotice(const std::string& sentence);

}  // namespace millrace
