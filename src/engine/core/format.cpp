/*
 * Turns numbers into text by way of decimal digits, and fills the placeholders of composite texts.
 * FormatNumber makes a Decimal, ShapeOf reads the pattern into a Shape, and Write rounds the one
 * to fit the other and lays out the digits. TryFormat copies plain text and hands each placeholder
 * to Fill, which picks the argument and comes back to FormatNumber through ToText. NaN and the
 * infinities have to be sorted out before a Decimal is made, which WriteReal does.
 */
#include "engine/core/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/strings.h"

namespace millrace {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kAllDecimals = 400;  // More than any double has.

// A number as 0.d1 d2 d3 ... x 10^point. Rounding works on these digits and not on the binary
// value, so 2.675 is a half, as it reads.
class Decimal {
 public:
  // With no limit on the digits it takes the fewest that read back as the same double.
  explicit Decimal(double value, std::optional<int> significant = {}) : negative_(value < 0) {
    std::array<char, 32> text;
    char* const begin = text.data();
    char* const limit = begin + text.size();
    constexpr auto kForm = std::chars_format::scientific;
    // The precision counts digits after the point, and the scientific form has one before it,
    // hence the minus 1.
    const char* end =
        significant ? std::to_chars(begin, limit, std::abs(value), kForm, *significant - 1).ptr
                    : std::to_chars(begin, limit, std::abs(value), kForm).ptr;
    const char* c = begin;
    for (; *c != 'e'; ++c) {
      if (*c != '.') digits_[count_++] = *c;
    }
    // from_chars takes a minus but no plus, so a plus is stepped over. 1234.5 is written
    // 1.2345e+03: the digits are 12345, and the exponent 3 becomes point 4 because here the point
    // stands before the first digit.
    std::from_chars(c + (c[1] == '+' ? 2 : 1), end, point_);
    ++point_;
    DropTrailingZeros();
  }
  explicit Decimal(std::int64_t value) : negative_(value < 0) {
    const auto bits = static_cast<std::uint64_t>(value);
    char* const begin = digits_.data();
    // Negating the unsigned bits also works for the lowest int64, whose magnitude no int64 can
    // hold.
    const char* end = std::to_chars(begin, begin + digits_.size(), negative_ ? -bits : bits).ptr;
    // The point is set before the zeros go: 1200 becomes the digits 12 with point 4.
    point_ = count_ = static_cast<int>(end - begin);
    DropTrailingZeros();
  }

  void RoundTo(int decimals) {
    // Index of the first digit to drop. It can be negative: 0.004 to one decimal has point -2 and
    // kept -1, where DigitAt gives '0', so the result is zero.
    const int kept = point_ + decimals;
    if (kept >= count_) return;
    const bool up = DigitAt(kept) >= '5';
    count_ = std::max(kept, 0);
    // A carry removes the nines it passes, since they turn into trailing zeros. 9.96 to one
    // decimal keeps 99, loses both, and ends as the digit 1 with point 2, which is 10.
    if (up) {
      while (count_ > 0 && digits_[count_ - 1] == '9') --count_;
      if (count_ == 0) {
        digits_[count_++] = '0';
        ++point_;
      }
      ++digits_[count_ - 1];
    }
    DropTrailingZeros();
  }

  // Asked after rounding, so -0.001 with two decimals has no digits left and shows no minus.
  bool IsNegative() const { return negative_ && count_ > 0; }
  int WholeDigits() const { return std::max(point_, 0); }
  int Decimals() const { return std::max(count_ - point_, 0); }
  // The digit worth 10^power.
  char Digit(int power) const { return DigitAt(point_ - 1 - power); }

 private:
  char DigitAt(int index) const { return index >= 0 && index < count_ ? digits_[index] : '0'; }
  void DropTrailingZeros() {
    while (count_ > 0 && digits_[count_ - 1] == '0') --count_;
    // Zero has a single form, no digits and point 0, whatever exponent it came with.
    if (count_ == 0) point_ = 0;
  }

  std::array<char, 20> digits_{};
  int count_ = 0;
  int point_ = 0;
  bool negative_;
};

// What a pattern asks for.
struct Shape {
  int minWholeDigits = 1;
  int minDecimals = 0;
  int maxDecimals = kAllDecimals;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

// Reads a letter with an optional count of 0 to 99. For anything else it gives nothing, and
// ShapeOf goes on to try a picture. The pattern must not be empty.
std::optional<Shape> StandardShape(std::string_view pattern) {
  constexpr int kMaxCount = 99;
  const std::optional<int> count = ParseInt(pattern.substr(1));
  if (pattern.size() > 1 && !(count && *count >= 0 && *count <= kMaxCount)) return std::nullopt;
  const int decimals = count.value_or(2);
  switch (pattern[0]) {
    case 'F':
    case 'f':
      return Shape{.minDecimals = decimals, .maxDecimals = decimals};
    case 'N':
    case 'n':
      return Shape{.minDecimals = decimals, .maxDecimals = decimals, .grouped = true};
    case 'D':
    case 'd':
      return Shape{.minWholeDigits = std::max(count.value_or(1), 1), .maxDecimals = 0};
    default:
      return std::nullopt;
  }
}

Shape ShapeOf(std::string_view pattern) {
  if (pattern.empty()) return {};
  if (const auto standard = StandardShape(pattern)) return *standard;
  const std::size_t first = pattern.find_first_of("0#.");
  if (first == std::string_view::npos) return {};
  const std::size_t end = pattern.find_last_of("0#.") + 1;
  const std::string_view picture = pattern.substr(first, end - first);
  const std::string_view whole = picture.substr(0, picture.find('.'));
  // Without a '.' the whole part is the entire picture; the min then gives an empty fraction,
  // where a start past the end would throw.
  const std::string_view fraction = picture.substr(std::min(whole.size() + 1, picture.size()));
  // In "#,##0.0#" the whole part has one '0' and a comma, and the fraction asks for one to two
  // decimals, so 1234.5 gives "1,234.5". With no '0' in the fraction, rfind gives npos, and adding
  // 1 wraps it to 0.
  return {.minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
          .minDecimals = static_cast<int>(fraction.rfind('0') + 1),
          .maxDecimals = static_cast<int>(fraction.size()),
          .grouped = whole.find(',') != std::string_view::npos,
          .prefix = pattern.substr(0, first),
          .suffix = pattern.substr(end)};
}

std::string Write(Decimal number, std::string_view pattern) {
  const Shape shape = ShapeOf(pattern);
  number.RoundTo(shape.maxDecimals);
  std::string text = number.IsNegative() ? "-" : "";
  text += shape.prefix;
  // A picture without a whole '0' writes nothing before the point for values below 1: 0.5 as ".00"
  // gives ".50".
  for (int power = std::max(number.WholeDigits(), shape.minWholeDigits) - 1; power >= 0; --power) {
    text += number.Digit(power);
    if (shape.grouped && power > 0 && power % 3 == 0) text += ',';
  }
  const int decimals = std::max(number.Decimals(), shape.minDecimals);
  if (decimals > 0) text += '.';
  for (int place = 1; place <= decimals; ++place) text += number.Digit(-place);
  text += shape.suffix;
  return text;
}

std::string WriteReal(double value, std::optional<int> significant, std::string_view pattern) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return Write(Decimal(value, significant), pattern);
}

// `placeholder` is what stands between the braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArg> args) {
  const std::string_view number = placeholder.substr(0, placeholder.find(':'));
  const std::optional<int> index = ParseInt(number);
  if (!index || *index < 0 || *index >= std::ssize(args)) return std::nullopt;
  // For a placeholder without a colon the min makes the pattern empty.
  return args[*index].ToText(placeholder.substr(std::min(number.size() + 1, placeholder.size())));
}

}  // namespace

// Without a pattern, 15 digits hide binary noise: 0.1 + 0.2 shows as 0.3.
std::string FormatNumber(double value, std::string_view pattern) {
  // A pattern gets every digit, because money is saved through one.
  return WriteReal(value, pattern.empty() ? std::optional(kDoubleDigits) : std::nullopt, pattern);
}

std::string FormatNumber(float value, std::string_view pattern) {
  // The float is widened to double first, which exposes digits it never had; seven digits bring
  // 0.1f back to 0.1, with a pattern too.
  return WriteReal(value, kFloatDigits, pattern);
}

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
  return Write(Decimal(value), pattern);
}

std::string FormatArg::ToText(std::string_view pattern) const {
  return std::visit(
      [pattern]<class T>(const T& value) {
        if constexpr (std::same_as<T, std::string>) {
          return value;
        } else {
          return FormatNumber(value, pattern);
        }
      },
      value_);
}

std::optional<std::string> TryFormat(std::string_view text, std::span<const FormatArg> args) {
  std::string result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '{' && c != '}') {
      result += c;
    } else if (i + 1 < text.size() && text[i + 1] == c) {
      result += text[++i];
    } else {
      const std::size_t close = text.find('}', i);
      if (c == '}' || close == std::string_view::npos) return std::nullopt;
      const auto filled = Fill(text.substr(i + 1, close - i - 1), args);
      if (!filled) return std::nullopt;
      result += *filled;
      // Continues after the closing brace. The inserted text is not scanned, so braces inside an
      // argument stay as they are.
      i = close;
    }
  }
  return result;
}

std::string FormatWith(std::string_view text, std::span<const FormatArg> args) {
  if (auto result = TryFormat(text, args)) return *std::move(result);
  Log::Error("The text '{}' does not fit its {} arguments", text, args.size());
  return std::string(text);
}

}  // namespace millrace
