#pragma once

#include "economy/currency_mgr.h"
#include "engine/scene/node.h"
#include "foundation/messages/send.h"

namespace millrace {

// Books the gold, and sends that many coins flying from `source` to the balance.
inline void PayGold(double amount, const Node& source, int coins) {
  Send::SendMsg(SendType::ShowFlyCoin, CurrencyType::Cash, source.Position(), coins);
  CurrencyMgr::Instance().AddCoin(amount);
}

}  // namespace millrace
