#include "foundation/tables/ref_line.h"

#include <algorithm>

#include "engine/core/log.h"

namespace millrace {

std::optional<std::string_view> RefLine::Find(std::string_view column) const {
  const auto found = std::ranges::find(columns_, column);
  if (found == columns_.end()) return std::nullopt;
  return cells_[found - columns_.begin()];
}

bool RefLine::GetBool(std::string_view column) const {
  const std::string_view cell = Cell(column);
  const auto value = ParseValue<bool>(cell);
  if (!value && !cell.empty()) LogBadCell(column, cell);
  return value.value_or(false);
}

std::string_view RefLine::Cell(std::string_view column) const {
  const auto cell = Find(column);
  if (!cell) LogBadCell(column, "");
  return cell.value_or("");
}

void RefLine::LogBadCell(std::string_view column, std::string_view cell) const {
  Log::Error("表\"{}\"：第{}行第{}列数据填写错误: {}", rowClass_, number_, column, cell);
}

void RefLine::LogUnknownMember(std::string_view column, std::string_view type,
                               std::string_view cell) {
  Log::Error("字段名{}:填写错误 {}枚举不存在{}这个值, 将返回一个默认值", column, type, cell);
}

}  // namespace millrace
