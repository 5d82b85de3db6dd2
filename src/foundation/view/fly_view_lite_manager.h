#pragma once

#include <memory>
#include <vector>

#include "foundation/view/general_view_fly_ani_ver.h"

namespace millrace {

// The flights of one owner, which ticks them from its own update. An arrival callback may add
// flights, clear the manager or destroy it.
class FlyViewLiteManager : public Tracked {
 public:
  void AddFlyAni(std::unique_ptr<IFlyAni> flight) { flyAniList_.push_back(std::move(flight)); }
  // Newest first. A flight whose item is hidden or gone is cleared and dropped.
  void Update();
  // Gives up every item; no callback runs.
  void ClearData();
  bool HasActiveFly() const { return !flyAniList_.empty(); }

 private:
  // Shared only with Update, which keeps a flight alive through its own callback.
  std::vector<std::shared_ptr<IFlyAni>> flyAniList_;
};

}  // namespace millrace
