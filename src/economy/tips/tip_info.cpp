/*
 * Counts a tip in and out of its group; the count is raised before ShowTip reaches any listener.
 */
#include "economy/tips/tip_info.h"

#include <fmt/format.h>
#include "foundation/messages/send.h"

namespace millrace {

void TipInfo::Use() {
  group_.ChangeShowCount(1);
  Send::SendMsg(SendType::ShowTip, this);
}

void TipInfo::Recycle() { group_.ChangeShowCount(-1); }

std::string TipInfo::GetSaveKey(std::string_view key, int id) {
  return fmt::format("{}_{}", key, id);
}

}  // namespace millrace
