#pragma once

#include <string_view>

namespace millrace::Veltro {

// -1, 0 or 1. Compares the numbers between the dots; one that is missing or no number counts as 0,
// so 1.2 equals 1.2.0 and 1.10 is above 1.9.
int CompareVersion(std::string_view a, std::string_view b);

}  // namespace millrace::Veltro
