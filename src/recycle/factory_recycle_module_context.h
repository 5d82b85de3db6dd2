#pragma once

#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "recycle/storage/park_wood_storage_planner.h"
#include "roads/road_network.h"
#include "roads/spline_path.h"

namespace millrace {

// One lane of the park's conveyor, from its entry to its head.
struct FactoryRecycleConveyorLaneData {
  SplinePath path;
  TransData startData;
};

// The scene of one park, and the parts of it that the park's controllers share. A part that the
// template lacks stays empty. Only the context writes its fields.
class FactoryRecycleModuleContext {
 public:
  using LaneList = std::vector<FactoryRecycleConveyorLaneData>;

  static constexpr std::string_view RECYCLE_MODULE_PREFAB_PATH = "Factory/ParkRoot";
  static constexpr std::string_view MAIN_MODEL_PATH = "MainModel";
  static constexpr std::string_view STORAGE_MAX_TIP_ROOT_PATH = "PlatformRoot/MaxTipRoot";
  static constexpr std::string_view TRAFFIC_ROAD_NETWORK_PATH = "TrafficSystem/Net";

  static constexpr std::string_view PARK_CONVEYOR_SINGLE_SPLINE_PATH =
      "conveyor_park/Path/Single/0";
  static constexpr std::string_view PARK_CONVEYOR_DOUBLE_ROOT_PATH_FORMAT =
      "conveyor_park/Path/Double_{0}";
  static constexpr int PARK_CONVEYOR_DOUBLE_MIN_STAGE = 4;
  static constexpr int PARK_CONVEYOR_DOUBLE_MAX_STAGE = 6;

  static constexpr std::string_view STORAGE_ROOT_PATH = "PlatformRoot/woodPlatform/Storage";
  static constexpr std::string_view STORAGE_START_NODE_PATH =
      "PlatformRoot/woodPlatform/StorageStartNode";
  static constexpr std::string_view STORAGE_END_NODE_PATH =
      "PlatformRoot/woodPlatform/woodPlatform/end";
  static constexpr float STORAGE_HEIGHT = 0.4f;

  explicit FactoryRecycleModuleContext(Node* parentTrans) : parentTrans_(parentTrans) {}

  // Makes the park on the first call. False when its template is missing.
  bool EnsureCreated();

  // Shows or hides the whole park, if it has been made.
  void SetActive(bool active) const;

  // Under the main model, or else under the park's root.
  Handle<Node> GetModuleChild(std::string_view relativePath) const;
  template <class T>
  Handle<T> GetModuleChildControl(std::string_view relativePath) const {
    const Handle<Node> child = GetModuleChild(relativePath);
    return child ? child->Get<T>() : nullptr;
  }

  // Nothing for a spline that is null or has no samples.
  static std::optional<FactoryRecycleConveyorLaneData> CreateParkConveyorLane(SplineCurve* spline);
  bool HasSingleParkConveyor() const { return !singleParkConveyorLaneList_.empty(); }
  // The stage's pair of lanes if it has one, or else the single lane.
  const LaneList& GetParkConveyorLaneList(int stage) const;

  // Replaces the planner by an empty one.
  void RebuildStoragePlanner();
  // Moves the far end of the platform; false when it is there already. Stored logs keep their
  // places when it grows.
  bool SetStorageEndWorldZ(float worldZ);

  Handle<Node> ItemGO;
  Handle<Node> MainModelRoot;
  Handle<Node> StorageRoot;
  Handle<Node> StorageStartNode;
  Handle<Node> StorageEndNode;
  Handle<Node> StorageMaxTipRoot;
  Handle<Node> RuntimeRoot;  // The parent of the stored logs.
  Handle<RoadNetwork> TrafficRoadNetwork;
  std::optional<ParkWoodStoragePlanner> StoragePlanner;
  float InitialStorageEndWorldZ = 0;

 private:
  void InitParkConveyor();
  void InitStorage();
  Vec3 InStorageSpace(const Node& node) const;
  float StorageDepth() const;

  Handle<Node> parentTrans_;
  LaneList singleParkConveyorLaneList_;
  std::map<int, LaneList> doubleParkConveyorLaneMap_;
};

}  // namespace millrace
