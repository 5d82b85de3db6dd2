#pragma once

#include "economy/saved.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

enum class CurrencyType { Cash, Diamond, ADTicket };

// The player's three balances. Every change is saved and announced at once. None is refused:
// callers test the balance first.
class CurrencyMgr : public Singleton<CurrencyMgr> {
 public:
  static constexpr std::string_view GOLD = "Gold";
  static constexpr std::string_view DIAMOND_KEY = "Diamond";
  static constexpr std::string_view AD_TICKET = "AD_TICKET";

  void Init();

  // Gold and diamonds are whole numbers; halves round to even.
  double Gold() const { return gold_.Get(); }
  void SetGold(double value);
  // Adding and taking count toward the missions; setting does not.
  void AddCoin(double value);
  void MinusCoin(double value);
  void AddCoins(double value) { AddCoin(value); }
  void SetCoins(double value) { SetGold(value); }

  double Diamond() const { return diamond_.Get(); }
  void SetDiamond(double value);
  void AddDiamond(double value) { SetDiamond(Diamond() + value); }
  void MinusDiamond(double value) { SetDiamond(Diamond() - value); }
  void AddDiamonds(int count) { AddDiamond(count); }
  void SetDiamonds(int count) { SetDiamond(count); }

  // A ticket stands in for one rewarded ad.
  int ADTicket() const { return adTicket_.Get(); }
  void SetADTicket(int value);

 private:
  Saved<double> gold_{GOLD};
  Saved<double> diamond_{DIAMOND_KEY};
  Saved<int> adTicket_{AD_TICKET};
};

}  // namespace millrace
