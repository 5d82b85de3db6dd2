/*
 * Loads, changes and announces the balances. AddCoin and MinusCoin go through SetGold, which saves
 * and reports the change, and then send the amount to the missions in a second message.
 */
#include "economy/currency_mgr.h"

#include <cmath>
#include <limits>

#include "foundation/messages/send.h"
#include "foundation/tables/ref_enums.h"

namespace millrace {

void CurrencyMgr::Init() {
  gold_.Load();
  diamond_.Load();
  adTicket_.Load();
}

void CurrencyMgr::SetGold(double value) {
  // A sum that overflows becomes infinite and is held at the largest finite double, so the change
  // sent below stays finite.
  value = std::min(value, std::numeric_limits<double>::max());
  const double change = value - Gold();
  gold_.Set(value);
  Send::SendMsg(SendType::GoldChange, change, Gold());
}

void CurrencyMgr::AddCoin(double value) {
  SetGold(Gold() + value);
  Send::SendMsg(SendType::MissionValueAdd, MissionType::Earn, value, 0);
}

void CurrencyMgr::MinusCoin(double value) {
  SetGold(Gold() - value);
  Send::SendMsg(SendType::MissionValueAdd, MissionType::Spend, std::abs(value), 0);
}

void CurrencyMgr::SetDiamond(double value) {
  diamond_.Set(value);
  Send::SendMsg(SendType::DiamondChange);
}

void CurrencyMgr::SetADTicket(int value) {
  adTicket_.Set(value);
  Send::SendMsg(SendType::ADTicketChange);
}

}  // namespace millrace
