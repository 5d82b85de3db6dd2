#pragma once

// The values that analytics events carry.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace millrace::Veltro {

// A default-constructed value is a missing one.
using EventValue = std::variant<std::monostate, bool, std::int64_t, float, double, std::string>;
using EventValues = std::vector<EventValue>;

// Named values, in the order given.
struct EventProperties : std::vector<std::pair<std::string, EventValue>> {
  EventProperties() = default;
  EventProperties(std::initializer_list<value_type> entries) : vector(entries) {}
};
// Several services treat no map and an empty map differently.
using OptionalProperties = std::optional<EventProperties>;

using TextProperties = std::vector<std::pair<std::string, std::string>>;

inline bool IsMissing(const EventValue& value) {
  return std::holds_alternative<std::monostate>(value);
}

// Locale-free; "True" or "False" for a flag, and empty for a missing value.
std::string ToText(const EventValue& value);

}  // namespace millrace::Veltro
