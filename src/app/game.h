#pragma once

#include <string_view>

namespace millrace {

// Puts the boot scene in place, and on top of it the developers' scene "Scenes/dev/<devScene>" when
// one is named. The game then starts itself with the first frames. False, and logged, when a scene
// cannot be loaded.
bool StartGame(std::string_view devScene = {});

}  // namespace millrace
