#pragma once

#include <string>

namespace millrace {

// Shows a sentence over everything else until the player taps it away. It needs no window system
// of the game, so it also serves before the game has started.
// The first line is a language key; a second, such as a file's name, is shown as it stands.
void ShowNotice(const std::string& message);

}  // namespace millrace
