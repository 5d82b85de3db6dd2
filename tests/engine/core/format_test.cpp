/*
 * Checks how numbers, messages and dates become text and, where it matters, that the text reads
 * back as the same value. The number cases go through one table of value, pattern and text, and
 * the others call the formatter or parser directly. Bad input must not throw: a bad message is
 * shown unchanged with one error logged, and a bad date gives nullopt.
 */
#include "engine/core/format.h"

#include <limits>

#include "engine/core/date_time.h"
#include "engine/core/host.h"
#include "engine/core/strings.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

using FormatTest = EngineTest;

// Rounding goes by the decimal digits, not the stored binary: 2.675 is held as slightly less, yet
// gives 2.68. A value rounded to zero loses its minus, D3 pads the digits without counting the
// sign, and the smallest int64 has no positive counterpart to format through.
TEST_F(FormatTest, NumbersFollowTheirPatternAndRoundHalvesAwayFromZero) {
  const struct {
    FormatArg value;
    const char* pattern;
    const char* text;
  } cases[] = {
      {0.5, "0", "1"},
      {2.5, "#0", "3"},
      {-2.5, "0", "-3"},
      {-0.4, "0", "0"},
      {0.004, "F2", "0.00"},
      {0.005, "F2", "0.01"},
      {2.675, "#0.00", "2.68"},
      {99.96, "#0.0", "100.0"},
      {0.25, ".00", ".25"},
      {1.5, "0.##", "1.5"},
      {1.999, "0.##", "2"},
      {1e21, "0", "1000000000000000000000"},
      {1234567.8, "N0", "1,234,568"},
      {7, "00", "07"},
      {-7, "D3", "-007"},
      {1200, "F1", "1200.0"},
      {1.5, "x0.0", "x1.5"},
      {1.0f + 7 * 0.1f, "", "1.7"},
      {0.1 + 0.2, "", "0.3"},
      {1e-7f, "", "0.0000001"},
      {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
      {std::numeric_limits<double>::infinity(), "0", "Infinity"},
      {std::numeric_limits<float>::quiet_NaN(), "F2", "NaN"},
  };
  for (const auto& [value, pattern, text] : cases) EXPECT_EQ(value.ToText(pattern), text);
}

TEST_F(FormatTest, MoneyReadsBackExactly) {
  for (const double amount : {9007199254740994.0, 1.2345678901234567e109, 1.7976931348623157e308}) {
    EXPECT_EQ(ParseDouble(FormatNumber(amount, "0")), amount);
  }
}

TEST_F(FormatTest, PlaceholdersAreFilledAndABadOneShowsTheTextAsItIs) {
  // Doubled braces stand for one literal brace, so the middle part is a brace, the number, and a
  // brace.
  EXPECT_EQ(Format("{1} {{{0:F2}}} {1}", 1.5f, "a"), "a {1.50} a");
  for (const char* bad : {"{1}", "{0", "0}", "{}", "{-1}", "{x}"}) {
    EXPECT_EQ(Format(bad, 1), bad);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << bad;
  }
}

// Covers midnight and noon as 12, a leap day and a time before 1970. Day 257 would pass for 1 if
// it were cut to eight bits before the range check.
TEST_F(FormatTest, DatesReadBackAndNonsenseDoesNot) {
  for (const char* text :
       {"3/5/2024 12:00:00 AM", "2/29/2024 12:07:09 PM", "12/31/1969 11:59:59 PM"}) {
    EXPECT_EQ(DateTime::Parse(text).value().ToString(), text);
  }
  EXPECT_EQ(DateTime::Parse("2033-05-18 03:33:20"), DateTime(2'000'000'000));
  for (const char* bad : {"", "soon", "2/30/2024", "0/1/2024", "1/257/2024", "1/1/99999",
                          "1/1/2024 13:00:00 PM", "1/1/2024 1:00", "1/1/2024 1:00:00 XM"}) {
    EXPECT_EQ(DateTime::Parse(bad), std::nullopt) << bad;
  }
}

// Five hours behind UTC it is still the evening of the 17th.
TEST_F(FormatTest, TodayIsTheLocalDay) {
  Host::Get().utcOffsetAt = [](double) { return -5 * kSecondsPerHour; };
  EXPECT_EQ(DateTime::UtcNow().Day(), 18);
  EXPECT_EQ(DateTime::Today(), DateTime::FromDate(2033, 5, 17));
}

}  // namespace
}  // namespace millrace
