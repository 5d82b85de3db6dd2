#pragma once

#include <memory>
#include <vector>

#include "engine/scene/node.h"
#include "world/river/river_area_cache.h"
#include "world/river/river_submit_point_request.h"

namespace millrace {

// Finds where a worker should stand to throw its logs into the river. Searches run over several
// frames and share one budget, the newest first.
class FactoryRiverSubmitProxy : public Tracked {
 public:
  static constexpr int MAX_SEARCH_CELLS_PER_FRAME = 12;
  static constexpr int MAX_SEARCH_POINTS_PER_FRAME = 24;

  // The water is described by the RiverSubmitAreaMono components of `backgroundRoot`, which may be
  // null.
  explicit FactoryRiverSubmitProxy(Node* backgroundRoot) : backgroundRoot_(backgroundRoot) {}

  // Both cancel every pending request.
  void SetData();
  void ClearData();
  void Update();

  // Poll the request's IsDone for the answer.
  std::shared_ptr<RiverSubmitPointRequest> RequestNearestSubmitPoint(Vec3 originPos);
  // Harmless for null and for a request that has ended.
  void CancelRequest(RiverSubmitPointRequest* request);

 private:
  void RefreshRiverAreas();

  Handle<Node> backgroundRoot_;
  std::vector<RiverAreaCache> riverCacheList_;
  std::vector<std::shared_ptr<RiverSubmitPointRequest>> requestList_;  // Oldest first.
};

}  // namespace millrace
