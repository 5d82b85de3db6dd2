#pragma once

namespace millrace {

// Starts the economy's managers from the saved game, once the tables are loaded.
void InitEconomy();

}  // namespace millrace
