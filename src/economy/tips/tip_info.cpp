#include "economy/tips/tip_info.h"

#include "foundation/send.h"

namespace millrace {

void TipInfo::Use() {
  group_.ChangeShowCount(1);
  Send::SendMsg(SendType::ShowTip, this);
}

void TipInfo::Recycle() { group_.ChangeShowCount(-1); }

}  // namespace millrace
