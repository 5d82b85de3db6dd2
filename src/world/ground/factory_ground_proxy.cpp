/*
 * Opens the yard part by part as the truck count grows and keeps the walkable mesh in step with
 * it. A part is open when its index is at most the truck count. Both full refreshes draw the parts
 * and set their layer before the mesh is scanned, once after a delay or in steps through
 * scanCoroutine_. SetData comes first, since the truck count is read from the factory it binds.
 */
#include "world/ground/factory_ground_proxy.h"

#include "economy/factory/factory_info.h"
#include "engine/nav/nav_mesh.h"

namespace millrace {
namespace {

// By then the factory's scene is shown, and its ground with it.
constexpr float kFullScanDelay = 0.1f;

}  // namespace

FactoryGroundProxy::FactoryGroundProxy(Node* itemGO) : ViewBase(itemGO) {
  const Handle<Node> parts = itemGO->Child(0);
  if (!parts) return;
  for (Node* child : parts->Children()) {
    // Other children take no index: "part_a", "rocks", "part_b" give the parts 0 and 1.
    if (child->Name().find("part") == std::string::npos) continue;
    const int index = static_cast<int>(groundViewList_.size());
    groundViewList_.push_back(std::make_unique<GroundView>(child, index));
  }
}

void FactoryGroundProxy::SetData(FactoryInfo* factoryInfo) {
  factoryInfo_ = factoryInfo;
  RefreshMap();
}

void FactoryGroundProxy::ClearData() { scanCoroutine_.Stop(); }

void FactoryGroundProxy::RefreshMap() {
  scanCoroutine_.Stop();
  Refresh();
  RefreshLayer();
}

void FactoryGroundProxy::Refresh() {
  const int trucks = TruckCount();
  for (const auto& part : groundViewList_) {
    // With 2 trucks, parts 0, 1 and 2 are drawn and only part 2 has its bridge.
    part->SetBridgeActive(part->groundIndex == trucks);
    part->SetMainRenderer(part->groundIndex <= trucks);
  }
}

void FactoryGroundProxy::RefreshLayer() {
  MakeOpenedPartsWalkable();
  CallAfter(kFullScanDelay, this, NavMesh::Rescan);
}

void FactoryGroundProxy::RefreshMapAsync(Action onComplete) {
  Refresh();
  // The layer has to be set before the scan starts, or the scan would miss the part just opened.
  MakeOpenedPartsWalkable();
  scanCoroutine_.Stop();
  scanCoroutine_ = StartTask(Start(std::move(onComplete)));
}

Task FactoryGroundProxy::Start(Action onComplete) {
  Task scan = NavMesh::RescanInSteps();
  co_await scan;
  if (onComplete) onComplete();
}

int FactoryGroundProxy::TruckCount() const {
  return factoryInfo_->factoryHouseInfo.GetTruckCount();
}

void FactoryGroundProxy::MakeOpenedPartsWalkable() {
  const int trucks = TruckCount();
  for (const auto& part : groundViewList_) {
    if (part->groundIndex <= trucks) part->SetLayer(Layer::WayfindGround);
  }
}

}  // namespace millrace
