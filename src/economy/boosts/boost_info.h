#pragma once

#include "economy/saved.h"
#include "engine/core/handle.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

// The player's stock of one boost item.
class BoostInfo : public Tracked {
 public:
  explicit BoostInfo(const RefBoost& row);

  int BoostBackpack() const { return boostBackpack_.Get(); }
  void SetBoostBackpack(int count);
  void Add() { SetBoostBackpack(BoostBackpack() + 1); }
  // Logs, and changes nothing, when the player holds fewer.
  void Use(int count);

  const RefBoost& refBoost;

 private:
  Saved<int> boostBackpack_;
};

}  // namespace millrace
