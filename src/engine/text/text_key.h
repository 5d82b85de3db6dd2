#pragma once

#include <string_view>

namespace millrace {

// Marks an English text that reaches its label by way of a variable, so that the test of the
// language table finds it. A text written straight into Util::SetText or a toast needs no mark.
constexpr std::string_view TextKey(std::string_view english) { return english; }

}  // namespace millrace
