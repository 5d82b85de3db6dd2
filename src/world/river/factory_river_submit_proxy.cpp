/*
 * Collects the river areas found on the background node and answers requests for the nearest
 * submit point. Update lets the pending requests draw on one budget of cells and points, then
 * drops those that are done.
 */
#include "world/river/factory_river_submit_proxy.h"

#include <ranges>

#include "world/river/river_submit_area_mono.h"

namespace millrace {

void FactoryRiverSubmitProxy::SetData() {
  ClearData();
  RefreshRiverAreas();
}

void FactoryRiverSubmitProxy::ClearData() {
  // Callers share these requests, so one dropped without Cancel would leave its caller polling for
  // an answer that never comes.
  for (const auto& request : requestList_) request->Cancel();
  requestList_.clear();
  riverCacheList_.clear();
}

void FactoryRiverSubmitProxy::Update() {
  RiverSearchBudget budget{MAX_SEARCH_CELLS_PER_FRAME, MAX_SEARCH_POINTS_PER_FRAME};
  for (const auto& request : std::views::reverse(requestList_)) {
    request->ProcessRequest(riverCacheList_, budget);
  }
  std::erase_if(requestList_, [](const auto& request) { return request->IsDone(); });
}

std::shared_ptr<RiverSubmitPointRequest> FactoryRiverSubmitProxy::RequestNearestSubmitPoint(
    Vec3 originPos) {
  // Areas are looked up again only while none are cached; after other changes to the background,
  // SetData is needed.
  if (riverCacheList_.empty()) RefreshRiverAreas();
  return requestList_.emplace_back(std::make_shared<RiverSubmitPointRequest>(originPos));
}

void FactoryRiverSubmitProxy::CancelRequest(RiverSubmitPointRequest* request) {
  if (request) request->Cancel();
}

void FactoryRiverSubmitProxy::RefreshRiverAreas() {
  riverCacheList_.clear();
  if (!backgroundRoot_) return;
  for (const auto& component : backgroundRoot_->Components()) {
    if (auto* area = dynamic_cast<RiverSubmitAreaMono*>(component.get())) {
      riverCacheList_.emplace_back(area);
    }
  }
}

}  // namespace millrace
