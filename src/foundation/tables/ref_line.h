#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include <vector>
#include "engine/core/names.h"

namespace millrace {

// The cells of one table row, by column name, while a row class reads them. An empty cell or a bad
// number gives the neutral value; a missing column does too, and is logged.
class RefLine {
 public:
  // There is a cell for each column. `rowClass` and `number` serve the error texts.
  RefLine(std::string_view rowClass, int number, std::span<const std::string> columns,
          std::span<const std::string> cells)
      : rowClass_(rowClass), number_(number), columns_(columns), cells_(cells) {}

  // Nothing, and not logged, for a missing column.
  std::optional<std::string_view> Find(std::string_view column) const;

  int GetInt(std::string_view column) const { return ParseInt(Cell(column)).value_or(0); }
  float GetFloat(std::string_view column) const { return ParseFloat(Cell(column)).value_or(0); }
  std::string GetString(std::string_view column) const { return std::string(Cell(column)); }
  // Anything but "true" and "false", in any case, is logged.
  bool GetBool(std::string_view column) const;

  // By a member's name in any case, or by number; anything else is logged. A missing column throws,
  // which drops the row.
  template <DescribedEnum E>
  E GetEnum(std::string_view column) const {
    const std::string_view cell = Cell(column);
    if (!Find(column)) throw std::invalid_argument("no column " + std::string(column));
    if (cell.empty()) return E{};
    if (const auto member = ParseValue<E>(cell)) return *member;
    LogUnknownMember(column, TypeName<E>(), cell);
    return E{};
  }
  // The pieces between semicolons. One that is no T gives the neutral value.
  template <class T>
  std::vector<T> GetList(std::string_view column) const {
    std::vector<T> values;
    const std::string_view cell = Cell(column);
    if (cell.empty()) return values;
    for (const std::string_view piece : Split(cell, ';')) {
      values.push_back(ParseValue<T>(Trim(piece)).value_or(T{}));
    }
    return values;
  }

  // An int, float, bool, enumeration or text; nothing when `text` is none.
  template <class T>
  static std::optional<T> ParseValue(std::string_view text) {
    if constexpr (DescribedEnum<T>) {
      if (const auto number = ParseInt(text)) return static_cast<T>(*number);
      return ParseEnum<T>(text);
    } else if constexpr (std::same_as<T, bool>) {
      if (EqualsIgnoringCase(text, "true")) return true;
      return EqualsIgnoringCase(text, "false") ? std::optional(false) : std::nullopt;
    } else if constexpr (std::same_as<T, int>) {
      return ParseInt(text);
    } else if constexpr (std::same_as<T, float>) {
      return ParseFloat(text);
    } else {
      return T(text);
    }
  }

 private:
  std::string_view Cell(std::string_view column) const;
  void LogBadCell(std::string_view column, std::string_view cell) const;
  static void LogUnknownMember(std::string_view column, std::string_view type,
                               std::string_view cell);

  std::string_view rowClass_;
  int number_;
  std::span<const std::string> columns_;
  std::span<const std::string> cells_;
};

}  // namespace millrace
