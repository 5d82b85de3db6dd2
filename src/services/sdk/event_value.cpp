/*
 * Turns an event value into text by visiting whichever alternative the variant holds.
 */
#include "services/sdk/event_value.h"

#include <fmt/format.h>

namespace millrace::Veltro {

std::string ToText(const EventValue& value) {
  return std::visit(
      []<class T>(const T& held) -> std::string {
        if constexpr (std::is_same_v<T, std::monostate>) {
          return {};
        } else if constexpr (std::is_same_v<T, bool>) {
          // Handled apart because fmt would write lowercase true and false.
          return held ? "True" : "False";
        } else {
          return fmt::to_string(held);
        }
      },
      value);
}

}  // namespace millrace::Veltro
