/*
 * Advances the flights each frame and drops those whose item is gone or inactive, going backwards
 * so that erasing moves none still to be visited.
 */
#include "foundation/view/fly_view_lite_manager.h"

namespace millrace {

void FlyViewLiteManager::Update() {
  const Handle<FlyViewLiteManager> self = this;
  for (std::size_t i = flyAniList_.size(); i-- > 0;) {
    // This copy keeps the flight alive if its update clears the list or destroys the manager.
    const std::shared_ptr<IFlyAni> flight = flyAniList_[i];
    flight->Update();
    const bool clearedByCallback = !self || i >= flyAniList_.size() || flyAniList_[i] != flight;
    if (clearedByCallback) return;

    const Handle<Node> item = flight->GetItemGO();
    if (item && item->ActiveSelf()) continue;
    flyAniList_.erase(flyAniList_.begin() + static_cast<std::ptrdiff_t>(i));
    flight->ClearData();
  }
}

void FlyViewLiteManager::ClearData() {
  // The list is emptied first, so a flight that calls back here finds nothing to clear twice.
  for (const auto& flight : std::exchange(flyAniList_, {})) flight->ClearData();
}

}  // namespace millrace
