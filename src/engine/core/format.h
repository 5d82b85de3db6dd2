#pragma once

// Numbers and composite texts as a player reads them, the same in every locale. Patterns come from
// translations at run time, so a bad one is an error to report and never a crash.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace millrace {

// A pattern is "F2" (that many decimals), "N0" (the same with thousands grouped), "D2" (at least
// that many digits) or a picture such as "0", "#0.00", ".00", "0.##" or "00". Halves round away
// from zero; there is never an exponent or a "-0". Without a pattern a float shows up to 7
// significant digits and a double up to 15.
std::string FormatNumber(double value, std::string_view pattern = {});
std::string FormatNumber(float value, std::string_view pattern = {});
std::string FormatNumber(std::int64_t value, std::string_view pattern = {});
inline std::string FormatNumber(int value, std::string_view pattern = {}) {
  return FormatNumber(std::int64_t{value}, pattern);
}

// One argument of a composite text. It owns its value, so it can be kept and formatted again.
class FormatArg {
 public:
  template <std::integral T>
  FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(std::string value) : value_(std::move(value)) {}
  FormatArg(std::string_view value) : value_(std::string(value)) {}
  FormatArg(const char* value) : value_(std::string(value)) {}

  // A text ignores the pattern.
  std::string ToText(std::string_view pattern = {}) const;
  bool operator==(const FormatArg&) const = default;

 private:
  std::variant<std::int64_t, float, double, std::string> value_;
};

using FormatArgs = std::vector<FormatArg>;

// Fills "{0}" and "{1:F2}"; "{{" and "}}" are braces. Nothing for a malformed placeholder or one
// without an argument.
std::optional<std::string> TryFormat(std::string_view text, std::span<const FormatArg> args);
// The same, but a failure is logged and gives `text` as it is.
std::string FormatWith(std::string_view text, std::span<const FormatArg> args);

template <std::convertible_to<FormatArg>... Args>
std::string Format(std::string_view text, const Args&... args) {
  return FormatWith(text, std::initializer_list<FormatArg>{FormatArg(args)...});
}

}  // namespace millrace
