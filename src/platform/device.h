#pragma once

#include <filesystem>

namespace millrace {

// Gives Host this machine's clock, time zone, language and name, and seeds the game's random
// stream.
void ConnectDevice();

// Keeps memory that is freed for the process's next use. Loading makes and drops many large
// buffers, and getting each afresh from the system is a third of its time.
void KeepFreedMemory();

// The game's folder among the user's data. Throws PlatformError when the user has none.
std::filesystem::path DefaultSaveDir();

}  // namespace millrace
