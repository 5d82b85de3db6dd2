/*
 * Builds one park from its prefab and collects the nodes, conveyor lanes and storage planner that
 * the rest of the park works with. EnsureCreated has to succeed first: it resolves the scene, then
 * the lanes, then the platform, and later calls read what it found. Missing lanes, storage or
 * roads are logged but do not stop the park from being made. Afterwards the far end of the
 * platform can be moved, which either grows the planner in place or starts an empty one.
 */
#include "recycle/factory_recycle_module_context.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "foundation/local_asset_mgr.h"

namespace millrace {
namespace {

constexpr std::string_view kStorageEndFallbackPath = "PlatformRoot/woodPlatform/end";
constexpr std::string_view kRuntimeRootName = "RuntimeStorageRoot";
constexpr float kSamePlace = 0.001f;

void AddLane(FactoryRecycleModuleContext::LaneList& lanes, SplineCurve* spline) {
  if (auto lane = FactoryRecycleModuleContext::CreateParkConveyorLane(spline)) {
    lanes.push_back(std::move(*lane));
  }
}

}  // namespace

bool FactoryRecycleModuleContext::EnsureCreated() {
  if (ItemGO) return true;
  const Node* prefab = LocalAssetMgr::Instance().Load_Prefab(RECYCLE_MODULE_PREFAB_PATH);
  // Nothing has been set yet, so a later call tries the load again.
  if (!prefab) return false;
  ItemGO = Node::Instantiate(prefab, parentTrans_);
  ItemGO->SetName(prefab->Name());

  // This has to precede the lookups below: GetModuleChild searches MainModelRoot first and has
  // only ItemGO to search while it is empty.
  MainModelRoot = ItemGO->Find(MAIN_MODEL_PATH);
  StorageMaxTipRoot = GetModuleChild(STORAGE_MAX_TIP_ROOT_PATH);
  InitParkConveyor();
  InitStorage();
  TrafficRoadNetwork = GetModuleChildControl<RoadNetwork>(TRAFFIC_ROAD_NETWORK_PATH);
  if (!TrafficRoadNetwork) {
    Log::Warning("FactoryRecycleModule 未找到 Traffic RoadNetwork: {}", TRAFFIC_ROAD_NETWORK_PATH);
  }
  return true;
}

void FactoryRecycleModuleContext::SetActive(bool active) const {
  if (ItemGO) ItemGO->SetActive(active);
}

Handle<Node> FactoryRecycleModuleContext::GetModuleChild(std::string_view relativePath) const {
  for (const Node* root : {MainModelRoot.Get(), ItemGO.Get()}) {
    if (const Handle<Node> child = root ? root->Find(relativePath) : nullptr) return child;
  }
  return nullptr;
}

// --- Lanes ---

std::optional<FactoryRecycleConveyorLaneData> FactoryRecycleModuleContext::CreateParkConveyorLane(
    SplineCurve* spline) {
  SplinePath path(spline);
  if (path.path.empty()) return std::nullopt;
  // Copied out before path is moved from in the return.
  const TransData start = path.path.front();
  return {{std::move(path), start}};
}

void FactoryRecycleModuleContext::InitParkConveyor() {
  singleParkConveyorLaneList_.clear();
  AddLane(singleParkConveyorLaneList_,
          GetModuleChildControl<SplineCurve>(PARK_CONVEYOR_SINGLE_SPLINE_PATH));
  if (!HasSingleParkConveyor()) {
    Log::Error("FactoryRecycleModule 未找到单通道传送带Spline: {}",
               PARK_CONVEYOR_SINGLE_SPLINE_PATH);
  }

  doubleParkConveyorLaneMap_.clear();
  for (int stage = PARK_CONVEYOR_DOUBLE_MIN_STAGE; stage <= PARK_CONVEYOR_DOUBLE_MAX_STAGE;
       ++stage) {
    const std::string path = Format(PARK_CONVEYOR_DOUBLE_ROOT_PATH_FORMAT, stage);
    LaneList lanes;
    if (const Handle<Node> root = GetModuleChild(path)) {
      for (const auto& child : root->OwnedChildren()) AddLane(lanes, child->Get<SplineCurve>());
    }
    // A stage needs at least two usable lanes. With fewer it gets no entry, and
    // GetParkConveyorLaneList gives it the single lane instead.
    if (lanes.size() > 1) {
      doubleParkConveyorLaneMap_[stage] = std::move(lanes);
    } else {
      Log::Error("FactoryRecycleModule 双通道传送带Spline数量不足: {}", path);
    }
  }
}

const FactoryRecycleModuleContext::LaneList& FactoryRecycleModuleContext::GetParkConveyorLaneList(
    int stage) const {
  // Stages outside 4 to 6 have no entry either. The list returned is empty if the single spline
  // was missing too.
  const auto found = doubleParkConveyorLaneMap_.find(stage);
  return found == doubleParkConveyorLaneMap_.end() ? singleParkConveyorLaneList_ : found->second;
}

// --- The platform ---

void FactoryRecycleModuleContext::InitStorage() {
  StorageRoot = GetModuleChild(STORAGE_ROOT_PATH);
  StorageStartNode = GetModuleChild(STORAGE_START_NODE_PATH);
  StorageEndNode = GetModuleChild(STORAGE_END_NODE_PATH);
  if (!StorageEndNode) StorageEndNode = GetModuleChild(kStorageEndFallbackPath);
  if (!StorageRoot || !StorageStartNode || !StorageEndNode) {
    Log::Error("FactoryRecycleModule 初始化存储区失败，缺少 Storage/StorageStartNode/end");
    // An empty StorageRoot marks the platform as unusable: RebuildStoragePlanner then returns
    // without making a planner.
    StorageRoot = nullptr;
    return;
  }
  // Taken here, before SetStorageEndWorldZ can move the node.
  InitialStorageEndWorldZ = StorageEndNode->Position().z;
  RuntimeRoot = StorageRoot->Find(kRuntimeRootName);
  if (!RuntimeRoot) RuntimeRoot = Node::Create(std::string(kRuntimeRootName), StorageRoot);
  RebuildStoragePlanner();
}

void FactoryRecycleModuleContext::RebuildStoragePlanner() {
  StoragePlanner.reset();
  if (!StorageRoot || !StorageStartNode || !StorageEndNode) return;
  StoragePlanner.emplace(InStorageSpace(*StorageStartNode), InStorageSpace(*StorageEndNode),
                         STORAGE_HEIGHT, kWoodCellSize);
}

// The target is a world z, but growth is judged by depth in storage space, so the old depth must
// be read before the node moves. Going from depth 2 to 3 keeps the planner and its contents; going
// from 3 to 2 replaces it by an empty one.
bool FactoryRecycleModuleContext::SetStorageEndWorldZ(float worldZ) {
  if (!StorageEndNode) return false;
  const Vec3 end = StorageEndNode->Position();
  if (std::abs(end.z - worldZ) <= kSamePlace) return false;

  const float oldDepth = StorageDepth();
  StorageEndNode->SetPosition({end.x, end.y, worldZ});
  if (StoragePlanner && StorageDepth() > oldDepth + kSamePlace) {
    // By the total, not by the difference: a platform that grew by rounded steps would hold more
    // than the one built at the next visit, and the restore would lose logs.
    StoragePlanner->GrowToDepth(StorageDepth());
  } else {
    RebuildStoragePlanner();
  }
  return true;
}

Vec3 FactoryRecycleModuleContext::InStorageSpace(const Node& node) const {
  return StorageRoot->InverseTransformPoint(node.Position());
}

// Needs StorageEndNode, which the caller has checked. The absolute value lets the platform run
// either way along z.
float FactoryRecycleModuleContext::StorageDepth() const {
  if (!StorageRoot || !StorageStartNode) return 0;
  return std::abs(InStorageSpace(*StorageEndNode).z - InStorageSpace(*StorageStartNode).z);
}

}  // namespace millrace
