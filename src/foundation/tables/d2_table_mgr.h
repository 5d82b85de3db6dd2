#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "foundation/tables/ref_line.h"

namespace millrace {

// Turns the text of a reference table into rows. Cells are separated by tabs. Not counting empty
// lines, line 1 is a comment, line 2 names the columns and the rest are rows. A bad line is logged
// and left out; it never stops the load.
class D2TableMgr {
 public:
  static constexpr int kFieldLine = 2;
  static constexpr int kContentLine = 3;

  struct Table {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;  // Trimmed, and a cell for each column.
  };

  // "floor" for RefFloor.
  template <class Row>
  static std::string TableName() {
    return ToLowerAscii(TypeName<Row>().substr(std::string_view("Ref").size()));
  }

  // Of rows with the same first cell only the first is kept.
  static Table LoadTableByText(std::string_view tableName, std::string_view tableText);

  template <class Row>
  static void LoadByTable(const Table& table) {
    const std::string name = TableName<Row>();
    int number = kContentLine;
    for (const auto& cells : table.rows) {
      const RefLine line(TypeName<Row>(), number, table.columns, cells);
      if (!CatchAndLog(name, [&] { LoadGenericLineBySelf<Row>(line); })) LogDropped(name, number);
      ++number;
    }
    Log::Info("LoadTable:<{}> end !!! cnt:{}", name, Row::cacheMap().size());
  }

 private:
  template <class Row>
  static void LoadGenericLineBySelf(const RefLine& line) {
    Row row;
    row.LoadByLine(line);
    const std::string_view key = line.Find(Row::kFirstKeyName).value_or("");
    if constexpr (std::same_as<typename Row::Map::key_type, int>) {
      Row::Store(ParseInt(key).value_or(0), std::move(row));
    } else {
      Row::Store(std::string(key), std::move(row));
    }
  }

  static void LogDropped(std::string_view tableName, int line);
};

}  // namespace millrace
