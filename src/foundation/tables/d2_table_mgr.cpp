#include "foundation/tables/d2_table_mgr.h"

#include <unordered_set>

namespace millrace {
namespace {

// Exactly `count` of them: surplus pieces are dropped and missing ones are empty.
std::vector<std::string> TrimmedCells(std::span<const std::string_view> pieces, std::size_t count) {
  std::vector<std::string> cells(count);
  for (std::size_t i = 0; i < std::min(count, pieces.size()); ++i) cells[i] = Trim(pieces[i]);
  return cells;
}

}  // namespace

D2TableMgr::Table D2TableMgr::LoadTableByText(std::string_view tableName,
                                              std::string_view tableText) {
  Table table;
  std::unordered_set<std::string_view> firstCells;
  int number = 0;
  for (const std::string_view line : Split(tableText, '\n')) {
    if (line.empty()) continue;
    ++number;
    if (number < kFieldLine || Trim(line).empty()) continue;

    const auto pieces = Split(line, '\t');
    if (number == kFieldLine) {
      table.columns = TrimmedCells(pieces, pieces.size());
    } else if (table.columns.empty()) {
      Log::Error("ParseTable fieldCnt null(fieldLine: {}), name: {}", kFieldLine, tableName);
      break;
    } else if (pieces.size() == 1 && table.columns.size() > 1) {
      Log::Error("这是一个空行,表:{} , 行:{}", tableName, number);
    } else if (!firstCells.insert(pieces[0]).second) {
      Log::Error("A row with the same key is already there. {} : 键:{} , 行:{}", tableName,
                 pieces[0], number);
    } else {
      table.rows.push_back(TrimmedCells(pieces, table.columns.size()));
    }
  }
  return table;
}

void D2TableMgr::LogDropped(std::string_view tableName, int line) {
  Log::Error("{}表第{}行解析错误 字段填写错误或是枚举不存在或是存在空行", tableName, line);
}

}  // namespace millrace
