#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/handle.h"
#include "world/logs/sample_spatial_search.h"

namespace millrace {

class DropWoodView;
class FactoryView;

// The logs on one factory's ground: drops them on walkable spots, ticks and reuses them, and finds
// the nearest one for a worker.
class FactoryDropWoodProxy : public Tracked {
 public:
  using Nearest = NearestItem<DropWoodView>;

  explicit FactoryDropWoodProxy(FactoryView& factoryView);
  ~FactoryDropWoodProxy() override;

  void SetData() {}
  void Update();
  void ClearData();

  // Throws a log from `spawnPos` toward the middle of the factory. Null, and nothing changes, when
  // there is no walkable spot for it.
  DropWoodView* DropNewWood(Vec3 spawnPos);
  // Takes back a log that has been hidden; one that is not in play is left alone.
  void ClearWood(DropWoodView& wood);
  // Clears every log that is not on walkable ground, as after the bridges have moved.
  void CheckAllWoodValid();

  // The nearest unclaimed log that `filter` accepts.
  std::optional<Nearest> TryGetNearestDropWoodView(
      Vec3 originPos, const SampleSpatialSearch::Filter<DropWoodView>& filter = {}) const;
  // The same, with the caller's own log competing; the other side is searched only when the given
  // one has no log.
  std::optional<Nearest> TryReSearchNearestDropWoodView(Vec3 originPos, const DropWoodView* current,
                                                        XFilter xFilter) const;
  // The side on which more than half of all possible workers are fetching, if there is one.
  XFilter GetTargetX() const;

  // Oldest first.
  const std::vector<DropWoodView*>& ActiveWood() const { return activeDropWoodViewList_; }

  static std::optional<Vec3> SearchDropPlacePos(Vec3 spawnPos);
  // Tries spots from `minDist` to `maxDist` toward the origin, in a fan that widens as it goes.
  static std::optional<Vec3> SearchRangeAlongLine(Vec3 spawnPos, float minDist, float maxDist);
  static bool IsPointOnNavmesh(Vec3 point);
  static std::optional<Vec3> TryGetNearestPointOnNavmesh(Vec3 origin, float maxDistance);

 private:
  DropWoodView* TakeIdleWood();

  FactoryView& factoryView_;
  std::vector<std::unique_ptr<DropWoodView>> totalDropWoodViewList_;
  std::vector<DropWoodView*> activeDropWoodViewList_;
  std::vector<DropWoodView*> inactiveDropWoodViewList_;
};

}  // namespace millrace
