/*
 * Builds the parts of one factory's scene and runs them through repeated visits. SetData binds the
 * parts and the unlocked floors to the factory's data and shows the scene, Update drives them each
 * frame, and ClearData releases them and hides the scene. Floor views are made on first need and
 * then kept: floorViewSaveDic_ owns them, while floorViewDic lists those bound for the present
 * visit. A later visit binds the kept views again instead of building new ones.
 */
#include "world/factory_view.h"

#include "economy/factory/factory_info.h"
#include "economy/factory/truck_info.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "floors/floor_format.h"
#include "floors/harvest/factory_truck_proxy.h"
#include "floors/harvest/truck_view_base.h"
#include "recycle/factory_recycle_module.h"
#include "recycle/intake/factory_special_recycle_truck_proxy.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "world/factory_view_mgr.h"
#include "world/ground/factory_ground_proxy.h"
#include "world/ground/factory_unlock_proxy.h"
#include "world/ground/factory_wood_convey_pool_proxy.h"
#include "world/house/factory_house_proxy.h"
#include "world/logs/factory_drop_wood_proxy.h"
#include "world/panels/factory_ui.h"
#include "world/panels/total_floor_ui_control_proxy.h"
#include "world/river/factory_drop_in_river_proxy.h"
#include "world/river/factory_river_submit_proxy.h"
#include "world/trees/factory_tree_proxy.h"
#include "world/workers/factory_worker_decision_proxy.h"
#include "world/workers/factory_worker_proxy.h"

namespace millrace {
namespace {

constexpr float kSlideDistance = 25;
constexpr float kSlideSeconds = 0.25f;
// Trucks and stations alternate.
constexpr int kFloorsToNextOfAKind = 2;
constexpr int kPreloadDelayFrames = 6;

// A missing part of the scene is logged and replaced by an empty node, so that the rest still runs.
Node* PartOf(Node* scene, const std::string& name) {
  const Handle<Node> part = scene->Require(name);
  return part ? part : Node::Create(name, scene);
}

void StartOpeningTutorial() {
  TutorialMgr& tutorial = TutorialMgr::Instance();
  if (tutorial.IsInTutorial()) tutorial.TryNextStatus(TutorialStatus::StartGame);
}

}  // namespace

// Members are built in the order in which the class declares them, whatever the order here. So
// truckViewList must stay declared before factoryTruckProxy, which is handed it. Parts that
// receive *this get a view whose later parts are still unbuilt, so their constructors must not
// reach for those.
FactoryView::FactoryView(Node* itemGO, int factoryID)
    : ItemGO(itemGO),
      Trans(itemGO),
      FloorParent(PartOf(itemGO, "Floors")),
      FactoryUI(std::make_unique<millrace::FactoryUI>(PartOf(itemGO, "FactoryUI"))),
      factoryTreeProxy(
          std::make_unique<FactoryTreeProxy>(PartOf(itemGO, "TreeGroupBase"), factoryID)),
      factoryHouseProxy(std::make_unique<FactoryHouseProxy>(PartOf(itemGO, "House"))),
      factoryGroundProxy(std::make_unique<FactoryGroundProxy>(PartOf(itemGO, "BackGround"))),
      factoryUnlockProxy(std::make_unique<FactoryUnlockProxy>(*itemGO)),
      factoryTruckProxy(std::make_unique<FactoryTruckProxy>(truckViewList)),
      factoryDropWoodProxy(std::make_unique<FactoryDropWoodProxy>(*this)),
      factoryWorkerDecisionProxy(std::make_unique<FactoryWorkerDecisionProxy>(*this)),
      factoryWorkerProxy(
          std::make_unique<FactoryWorkerProxy>(PartOf(itemGO, "WorkerGroup"), *this)),
      totalFloorUIControlProxy(std::make_unique<TotalFloorUIControlProxy>(*this)),
      factoryDropInRiverProxy(std::make_unique<FactoryDropInRiverProxy>()),
      factoryRiverSubmitProxy(
          std::make_unique<FactoryRiverSubmitProxy>(PartOf(itemGO, "BackGround"))),
      factoryWoodConveyPoolProxy(std::make_unique<FactoryWoodConveyPoolProxy>()),
      factorySpecialRecycleTruckProxy(
          std::make_unique<FactorySpecialRecycleTruckProxy>(PartOf(itemGO, "Net"), *this)),
      factoryRecycleModule(std::make_unique<FactoryRecycleModule>(itemGO, factoryID)) {}

// Defined here because the header only declares the types of the parts, and unique_ptr needs them
// complete to delete them.
FactoryView::~FactoryView() = default;

void FactoryView::SetData(millrace::FactoryInfo* factoryInfo, bool showAnim, bool isRight,
                          Action action) {
  // Set before CreateFloorView, which reads the floors from it.
  FactoryInfo = factoryInfo;
  State = ItemState::InUse;
  CreateFloorView();
  FactoryUI->SetData(this);
  factoryTreeProxy->SetData(factoryInfo);
  factoryHouseProxy->SetData(factoryInfo);
  factoryGroundProxy->SetData(factoryInfo);
  factoryTruckProxy->SetData(factoryInfo);
  factoryWorkerProxy->SetData(factoryInfo);
  factoryDropInRiverProxy->SetData();
  factoryRiverSubmitProxy->SetData();
  factoryDropWoodProxy->SetData();
  factorySpecialRecycleTruckProxy->SetData();
  // Puts the scene at its starting place before it is switched on, so it does not appear first
  // where the last visit left it.
  Show(showAnim, isRight, std::move(action));
  ItemGO->SetActive(true);
  CallAfter(0, this, StartOpeningTutorial);
}

void FactoryView::ClearData() {
  moveTW_.Kill();
  // Pending preloads are stopped first, so none starts loading for a factory that the player has
  // left.
  coPreloadNextTruckFloorPrefab_.Stop();
  coPreloadNextBuildFloorPrefab_.Stop();
  State = ItemState::None;
  FactoryUI->ClearData();
  factoryTreeProxy->ClearData();
  factoryHouseProxy->ClearData();
  factoryGroundProxy->ClearData();
  // Empties only the list of live views. The views themselves stay in floorViewSaveDic_, which
  // keeps the pointers in truckViewList valid.
  floorViewDic.clear();
  for (const auto& [id, view] : floorViewSaveDic_) view->ClearData();
  factoryTruckProxy->ClearData();
  factoryWorkerProxy->ClearData();
  factoryWorkerDecisionProxy->ClearData();
  factoryDropInRiverProxy->ClearData();
  factoryRiverSubmitProxy->ClearData();
  factoryDropWoodProxy->ClearData();
  factoryWoodConveyPoolProxy->ClearData();
  factorySpecialRecycleTruckProxy->ClearData();
  factoryRecycleModule->ClearData();
  ItemGO->SetActive(false);
}

void FactoryView::Dispose() {
  ClearData();
  factoryRecycleModule->Dispose();
}

void FactoryView::Update() {
  // The loop walks floorViewDic itself, so a floor view's Update must not bind another floor:
  // growing the vector could invalidate the iteration.
  for (const auto& [id, view] : floorViewDic) {
    if (view->State == ItemState::InUse) view->Update();
  }
  totalFloorUIControlProxy->Update();
  factoryTruckProxy->UpdateRotate();
  factoryWorkerProxy->Update();
  factoryRiverSubmitProxy->Update();
  factoryDropWoodProxy->Update();
  factoryDropInRiverProxy->Update();
  factoryTreeProxy->Update();
  factorySpecialRecycleTruckProxy->Update();
  factoryRecycleModule->Update();
}

void FactoryView::LateUpdate() { factoryTruckProxy->LateUpdateUpgradeTipsLookAt(); }

void FactoryView::Show(bool anim, bool right, Action action) {
  if (!anim) return Trans->SetPosition(kZero);
  moveTW_.Kill();
  // With `right` the scene starts at x = 25 and slides left to 0, otherwise it starts at -25 and
  // slides right.
  Trans->SetPosition(kRight * (right ? kSlideDistance : -kSlideDistance));
  moveTW_ = tween::LocalMove(Trans, Axis::X, 0, kSlideSeconds).OnComplete(std::move(action));
}

void FactoryView::HideFactoryView(bool anim, bool right) {
  if (!anim) return ClearData();
  moveTW_.Kill();
  // Leaves on the side opposite to the one Show enters from for the same flag. With `right` the
  // old factory goes to -25 while the new one comes from 25, so both move left.
  moveTW_ =
      tween::LocalMove(Trans, Axis::X, right ? -kSlideDistance : kSlideDistance, kSlideSeconds)
          .SetOwner(this)
          .OnComplete([this] { ClearData(); });
}

// --- Floor views ---

void FactoryView::CreateFloorView() {
  for (const auto& floor : FactoryInfo->Floors()) {
    if (floor->State() == FloorState::Unlock) CreateOrGetFloorView(*floor);
  }
  // A second pass, so that each Refresh runs when all the unlocked floors have been bound. Views
  // that were live before are refreshed too.
  for (const auto& [id, view] : floorViewDic) view->Refresh();
  TryActiveRecycleModule();
}

FloorView* FactoryView::CreateFloorView(int floorID) {
  FloorInfo* floor = FactoryInfo ? FactoryInfo->GetFloorInfoFromID(floorID) : nullptr;
  // Covers a call before the first SetData and an id that the factory does not know, as well as a
  // locked floor.
  if (!floor || floor->State() != FloorState::Unlock) return nullptr;
  FloorView* view = CreateOrGetFloorView(*floor);
  if (view) view->Refresh();
  TryActiveRecycleModule();
  return view;
}

void FactoryView::TryActiveRecycleModule() { factoryRecycleModule->SetData(); }

FloorView* FactoryView::CreateOrGetFloorView(FloorInfo& floorInfo) {
  const int floorID = floorInfo.RefFloor().FloorID;
  // A live view is returned as it is, without a second SetData, so asking twice for a floor is
  // harmless.
  if (FloorView* live = GetFloorViewWithID(floorID)) return live;

  const auto kept = floorViewSaveDic_.find(floorID);
  // A view kept from an earlier visit comes before a new one. On the first visit floor 3 is built;
  // after ClearData it is missing from floorViewDic but still found here.
  FloorView* view =
      kept != floorViewSaveDic_.end() ? kept->second.get() : BuildFloorView(floorInfo);
  // Nothing has been recorded for a floor whose node could not be had, so the next call tries
  // again.
  if (!view) return nullptr;
  // Listed before SetData, so lookups by id already find the view while it is being bound.
  floorViewDic.emplace_back(floorID, view);
  view->SetData(&floorInfo, FactoryViewMgr::FLOOR_HEIGHT);
  return view;
}

FloorView* FactoryView::BuildFloorView(FloorInfo& floorInfo) {
  // The node is fetched by local floor number, while the view is filed below under the global id.
  // The two must not be swapped.
  const Handle<Node> floorGO = GetFloorGO(floorInfo.GetFloorID());
  if (!floorGO) return nullptr;
  floorGO->SetParent(FloorParent);
  floorGO->SetLocalPosition(kZero);

  auto& view = floorViewSaveDic_[floorInfo.RefFloor().FloorID] =
      GetFloorView(floorGO, floorInfo, this);
  // Each truck is added once, because a floor is built only when no kept view exists. The raw
  // pointer stays good as long as floorViewSaveDic_ holds the view.
  if (auto* truck = dynamic_cast<TruckViewBase*>(view.get())) truckViewList.push_back(truck);
  return view.get();
}

void FactoryView::PreloadNextFloorPrefab(FloorInfo* floorInfo, bool isTruckFloor) {
  if (!floorInfo || !FactoryInfo) return;
  // Floors alternate between the two kinds, so after local floor 4 the next of its kind is 6.
  const int target = floorInfo->GetFloorID() + kFloorsToNextOfAKind;
  if (target > FloorInfo::MAX_FLOOR_COUNT) return;
  const FloorInfo* next = FactoryInfo->GetFloorInfoFromLocalID(target);
  // An unlocked floor gets its view through CreateFloorView and needs no preparation.
  if (!next || next->State() == FloorState::Unlock) return;
  // Drops the request if the floor found is not of the kind the caller named.
  if ((dynamic_cast<const TruckInfo*>(next) != nullptr) != isTruckFloor) return;

  TaskHandle& pending =
      isTruckFloor ? coPreloadNextTruckFloorPrefab_ : coPreloadNextBuildFloorPrefab_;
  // One request per kind can wait. A newer one replaces an older one of the same kind and leaves
  // the other kind alone.
  pending.Stop();
  pending = StartTask(PreloadFloorPrefab(target));
}

Task FactoryView::PreloadFloorPrefab(int localFloorID) {
  // Keeps the load out of the frame that asked for it. A request stopped during the wait loads
  // nothing.
  for (int frame = 0; frame < kPreloadDelayFrames; ++frame) co_await NextFrame();
  PreloadFloorGO(localFloorID);
}

FloorView* FactoryView::GetFloorViewWithID(int floorID) const {
  // A linear search, as the list keeps the order of binding and is not sorted by id.
  const auto live = std::ranges::find(floorViewDic, floorID, &std::pair<int, FloorView*>::first);
  return live == floorViewDic.end() ? nullptr : live->second;
}

FloorView* FactoryView::GetFloorViewWithInfo(const FloorInfo* floorInfo) const {
  return floorInfo ? GetFloorViewWithID(floorInfo->RefFloor().FloorID) : nullptr;
}

Vec3 FactoryView::GetUnlockUIInitPositionByFloorID(int floorID) const {
  if (floorID <= 0) Log::Error("floorId规范 从1开始");
  // CameraViewMgr reads the origin as "no spot", so a floor past the last one does not count as an
  // unlock out of view.
  if (floorID > FloorInfo::MAX_FLOOR_COUNT) return kZero;
  // Unlock spots are numbered by station, so local floor 6 asks for spot 3.
  const auto spot = factoryUnlockProxy->GetUnlockPosByBuildID(floorID / kFloorsToNextOfAKind);
  return spot ? spot->position : kZero;
}

// --- Refreshes ---

void FactoryView::RefreshSpeed() {
  for (const auto& [id, view] : floorViewDic) view->RefreshAnimSpeed();
  factoryWorkerProxy->RefreshSpeed();
  factoryWoodConveyPoolProxy->RefreshSpeed();
}

void FactoryView::RefreshFloor() {
  FactoryUI->RefreshUI();
  ForEachUnlockedFloorView(&FloorView::Refresh);
}

void FactoryView::RefreshUI() {
  FactoryUI->RefreshUI();
  for (const auto& [id, view] : floorViewDic) view->RefreshUI();
  factoryTruckProxy->RefreshUpgradeTips();
}

void FactoryView::RefreshUnlock() { FactoryUI->RefreshUnlock(); }

void FactoryView::RefreshAllFloorIncome() { ForEachUnlockedFloorView(&FloorView::RefreshIncome); }

void FactoryView::RefreshTruckOffsetPos() {
  // Goes through the trucks of earlier visits as well, not only those in floorViewDic.
  for (TruckViewBase* truck : truckViewList) truck->RefreshOffsetPos();
}

void FactoryView::ForEachUnlockedFloorView(void (FloorView::*call)()) {
  // Needs FactoryInfo, so SetData must have run once. After ClearData no floor has a live view and
  // nothing is called.
  for (const auto& floor : FactoryInfo->Floors()) {
    FloorView* view = GetFloorViewWithInfo(floor.get());
    if (view && floor->State() == FloorState::Unlock) (view->*call)();
  }
}

}  // namespace millrace
