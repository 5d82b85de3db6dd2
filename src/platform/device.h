#pragma once

#include <filesystem>

namespace millrace {

// Gives Host this machine's clock, time zone, language and name, and seeds the game's random stream.
void ConnectDevice();

// The game's folder among the user's data. Throws PlatformError when the user has none.
std::filesystem::path DefaultSaveDir();

}  // namespace millrace
