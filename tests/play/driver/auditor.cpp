/*
 * Compares the game's money with the store and fails when the two disagree or when money went
 * without a purchase. Check tests the balances first, then holds gold, diamonds and a digest of
 * the bought goods against the books of the call before. It must therefore run after each frame,
 * or a payment and an unrelated purchase could fall into the same comparison.
 */
#include "play/driver/auditor.h"

#include <cmath>

#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "play/driver/failure.h"

namespace millrace::play {
namespace {

bool IsBought(std::string_view key) {
  constexpr std::string_view kPrefixes[] = {
      "FLOOR_",         "HouseData_",   "CEOLv_",      "BoostBackpack",
      "BoostTotalTime", "UnLockItemId", "RESET_WORLD", "FACTORY_RECYCLE_MODULE"};
  return key.ends_with("_UpgradeLv") ||
         std::ranges::any_of(kPrefixes, [&](auto prefix) { return key.starts_with(prefix); });
}

// Only the values go in, in the order of Prefs::All(): two hashes a and b give a * 31 + b.
// Unsigned overflow just wraps.
std::size_t DigestOfGoods() {
  std::size_t digest = 0;
  for (const auto& [key, value] : Prefs::All()) {
    if (IsBought(key)) digest = digest * 31 + std::hash<PrefValue>()(value);
  }
  return digest;
}

void CheckBalance(std::string_view name, double amount) {
  if (amount < 0 || !std::isfinite(amount)) Fail("expected a balance, found {} {}", amount, name);
}

void CheckStored(std::string_view key, double amount) {
  CheckBalance(key, amount);
  const double stored = LoadAmount(key);
  if (stored != amount) Fail("expected {} {} in the store, found {}", amount, key, stored);
}

void CheckCoin(const FactoryInfo& factory) {
  CheckBalance("coin", factory.Coin());
  const double stored = LoadAmount(fmt::format("Factory_FACTORY_COIN_KEY{}", factory.FactoryID()));
  // Less coin in the store passes, since a kill then only loses some.
  if (stored > factory.Coin()) {
    Fail("expected at most {} coin in the store, found {}", factory.Coin(), stored);
  }
}

}  // namespace

PrefMap Auditor::Possessions() {
  PrefMap owned = Prefs::All();
  std::erase_if(owned, [](const auto& entry) {
    const auto& [key, value] = entry;
    const bool isLevel = IsBought(key) && std::holds_alternative<int>(value);
    return !isLevel && key != CurrencyMgr::GOLD && key != CurrencyMgr::DIAMOND_KEY;
  });
  return owned;
}

void Auditor::Check() {
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  CheckStored(CurrencyMgr::GOLD, currency.Gold());
  CheckStored(CurrencyMgr::DIAMOND_KEY, currency.Diamond());
  CheckBalance("tickets", currency.ADTicket());
  for (const auto& factory : FactoryMgr::Instance().Factories()) CheckCoin(*factory);

  const Books now{currency.Gold(), currency.Diamond(), DigestOfGoods()};
  // The first call has no earlier books and compares now with itself, so nothing counts as paid.
  // The new books are kept before Fail can throw.
  const Books before = std::exchange(before_, now).value_or(now);
  // Diamonds also buy a stretch of income as gold, even when that is too little to show.
  const bool mayBeWarp = now.gold > before.gold ||
                         now.gold + FactoryMgr::Instance().FactorysPerSecondIncome() == now.gold;
  // Less gold counts as paid in any case, fewer diamonds only when no warp can explain them. A
  // warp's income can vanish in rounding: 1e17 + 5 is 1e17 in a double.
  const bool paid = now.gold < before.gold || (now.diamonds < before.diamonds && !mayBeWarp);
  if (paid && now.goods == before.goods) {
    Fail("expected something bought for {} gold and {} diamonds, found nothing in the store",
         before.gold - now.gold, before.diamonds - now.diamonds);
  }
}

}  // namespace millrace::play
