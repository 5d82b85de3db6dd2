#pragma once

#include <string>

namespace millrace::Veltro {

// A member of a record that may have any shape, kept as its JSON text.
struct RawJson {
  std::string text;
};

}  // namespace millrace::Veltro
