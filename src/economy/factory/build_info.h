#pragma once

#include "economy/factory/floor_info.h"

namespace millrace {

// An even floor: a station that turns wood into products.
class BuildInfo : public FloorInfo {
 public:
  using FloorInfo::FloorInfo;

  double GetGain(int level) const override;
  // Coin for one finished product, before boosts.
  double GetSingleGain() const;
  // Sends no message: the station shows the amount and reports the product itself.
  void AddCoin() override;
};

}  // namespace millrace
