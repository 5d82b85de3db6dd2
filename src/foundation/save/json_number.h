#pragma once

// The JSON library turns a number into a C++ one with a plain cast, which is undefined for a number
// that does not fit. A reader of text from outside asks first.

#include <concepts>
#include <cstdint>
#include <utility>

namespace millrace {

// A whole number, written without a fraction or an exponent, within the range of T.
template <std::integral T, class Json>
bool IsWholeNumberOf(const Json& json) {
  if (json.is_number_unsigned()) return std::in_range<T>(json.template get<std::uint64_t>());
  return json.is_number_integer() && std::in_range<T>(json.template get<std::int64_t>());
}

}  // namespace millrace
