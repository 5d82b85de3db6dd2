#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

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
    if (const auto member = ParseEnum<E>(cell)) return *member;
    if (const auto number = ParseInt(cell)) return static_cast<E>(*number);
    LogUnknownMember(column, TypeName<E>(), cell);
    return E{};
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
