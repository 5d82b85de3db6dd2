#pragma once

#include <string>

namespace millrace {

// Tries one input on a fresh engine with the real content and a silent log. Each fuzzer defines it.
// Refusing the input with an error line is right; a throw that gets out of it is a fault.
void Fuzz(const std::string& input);

}  // namespace millrace
