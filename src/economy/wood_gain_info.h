#pragma once

namespace millrace {

// What one dropped log is worth. It travels with the log from the truck to the river.
struct WoodGainInfo {
  double woodGainValue = 0;
};

}  // namespace millrace
