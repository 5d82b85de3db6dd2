/*
 * Keeps one factory on screen and passes incoming messages on to it. Init bakes the heavy prefabs,
 * shows the current factory and only then subscribes. A switch leaves the old view and asks
 * CreateView for the new one, which is built on the first visit and bound again on later ones.
 * lastFactoryInfo_ remembers the factory CreateView was last asked for, and that, not
 * currentFactoryView, decides whether a request is a repeat. The follow-up work of a floor unlock
 * runs as a task over several frames and holds a reference to the view it works on.
 */
#include "world/factory_view_mgr.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/log.h"
#include "floors/floor_format.h"
#include "floors/harvest/factory_truck_proxy.h"
#include "floors/stations/build_view_2.h"
#include "foundation/local_asset_mgr.h"
#include "foundation/messages/send.h"
#include "foundation/object_pool.h"
#include "ui/floors/new_floor_window.h"
#include "ui/framework/window_mgr.h"
#include "world/factory_view.h"
#include "world/floor_view.h"
#include "world/ground/factory_ground_proxy.h"
#include "world/logs/factory_drop_wood_proxy.h"
#include "world/trees/factory_tree_proxy.h"
#include "world/workers/factory_worker_proxy.h"

namespace millrace {
namespace {

constexpr std::string_view kDefaultMapName = "Factory_1_1";
constexpr int kFirstStation = 2;

// Bakes, while the game loads, what would make a hitch later: each season's scenery, the window
// that announces an unlock, and the first station, which no floor before it preloads.
void LoadHeavyTemplates() {
  const LocalAssetMgr& assets = LocalAssetMgr::Instance();
  for (const auto& factory : FactoryMgr::Instance().Factories()) {
    const RefMap* map = RefMap::Find(factory->FactoryID());
    // A factory without a map entry has nothing of its own to bake. CreateView falls back to
    // kDefaultMapName when its own lookup finds no map.
    if (map) assets.Load_Prefab("Factory/" + map->MapName);
  }
  assets.Load_UI(TypeName<NewFloorWindow>());
  assets.Load_Prefab("Floor/" + GetFloorPrefabName(kFirstStation));
}

}  // namespace

// Constructor and destructor are defined here because the header only declares FactoryView, and
// the map of unique_ptr needs the whole type to delete its views.
FactoryViewMgr::FactoryViewMgr() = default;
FactoryViewMgr::~FactoryViewMgr() = default;

// The messages come last, so nothing sent while the first view is being built reaches the handlers
// below.
void FactoryViewMgr::Init() {
  LoadHeavyTemplates();
  InitFactory();
  InitMsg();
}

// Handlers and the unlock task both reach into the views, so they go before the views are
// destroyed. currentFactoryView points into the map and has to be reset with it. Resetting
// lastFactoryInfo_ lets a later Init show the same factory again.
void FactoryViewMgr::Clear() {
  ClearMsg();
  coFloorUnlock_.Stop();
  for (const auto& [id, view] : factoryViewDic_) view->Dispose();
  factoryViewDic_.clear();
  currentFactoryView = nullptr;
  lastFactoryInfo_ = nullptr;
}

void FactoryViewMgr::InitMsg() {
  using enum SendType;
  // Looks up the current view when the message arrives, not when it is registered, so one
  // registration serves whichever factory is shown. Without a view the message is dropped.
  const auto forward = [this](SendType type, std::function<void(FactoryView&)> call) {
    Send::RegisterMsg(type, this, [this, call](const Payload&) {
      if (currentFactoryView) call(*currentFactoryView);
    });
  };
  for (const SendType type : {GoldChange, DiamondChange, RefreshFloorView}) {
    forward(type, &FactoryView::RefreshUI);
  }
  forward(FloorPrestigeUpgrade, &FactoryView::RefreshFloor);
  forward(CEOUpgrade, &FactoryView::RefreshFloor);
  forward(SpeedBoostOpen, &FactoryView::RefreshSpeed);
  forward(CheckUnlockTimeChange, &FactoryView::RefreshUnlock);
  forward(RefreshAllFloorGain, &FactoryView::RefreshAllFloorIncome);
  forward(RefreshWorkerSpeed, [](FactoryView& view) { view.factoryWorkerProxy->RefreshSpeed(); });
  // The floor views are created first, so that the refresh can reach the new ones too.
  forward(UnlockAllView, [](FactoryView& view) {
    view.CreateFloorView();
    view.RefreshFloor();
  });

  Send::RegisterMsg(PreFactory, this, [this](const Payload&) { NextFactor(false); });
  Send::RegisterMsg(NextFactory, this, [this](const Payload&) { NextFactor(true); });
  Send::RegisterMsg(FactoryChange, this, &FactoryViewMgr::InitFactory);
  Send::RegisterMsg(WorldChange, this, &FactoryViewMgr::OnWorldChange);
  Send::RegisterMsg(FloorUnlock, this, &FactoryViewMgr::OnFloorUnlock);
  Send::RegisterMsg(FloorUpgrade, this, &FactoryViewMgr::OnFloorUpgrade);
  Send::RegisterMsg(FloorEarnCoin, this, &FactoryViewMgr::OnFloorEarnCoin);
  Send::RegisterMsg(ShowNewFloor, this, &FactoryViewMgr::OnShowNewFloor);
  Send::RegisterMsg(ProductMoveComplete, this, [this](const Payload&) {
    if (!currentFactoryView) Log::Error("current Factory View is null!");
  });
}

// Each handler in InitMsg was registered with this object as its owner, so one call removes them
// together.
void FactoryViewMgr::ClearMsg() { Send::UnregisterAll(this); }

void FactoryViewMgr::Update() {
  if (currentFactoryView && currentFactoryView->State == ItemState::InUse)
    currentFactoryView->Update();
}

// Unlike Update, this does not ask for the view's State.
void FactoryViewMgr::LateUpdate() {
  if (currentFactoryView) currentFactoryView->LateUpdate();
}

void FactoryViewMgr::RefreshUI() {
  if (currentFactoryView) currentFactoryView->RefreshUI();
}

// --- Changing the factory ---

void FactoryViewMgr::InitFactory() {
  FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  // Checked before anything is left, so a repeated message does not clear the view on display.
  if (!factory || factory == lastFactoryInfo_) return;
  LeaveCurrentFactory();

  FactoryView* view = CreateView(factory, factory->FactoryID());
  if (!view) return;
  currentFactoryView = view;
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, factory->FactoryID());
}

// The economy's current factory is changed only after the new view stands. Until then
// GetCurrentFactory still names the old one, which the way back from a failed switch depends on.
void FactoryViewMgr::NextFactor(bool isNext) {
  FactoryInfo* target = FactoryMgr::Instance().GetNextFactory(isNext);
  if (!target || target->FactoryID() == 0) return;
  LeaveCurrentFactory();

  FactoryView* view = CreateView(target, target->FactoryID(), false, isNext);
  // CreateView has already recorded the target in lastFactoryInfo_, while the economy still names
  // the old factory. Say factory 1 was shown and the scene of 2 is missing: InitFactory compares 1
  // with the recorded 2, finds them different and sets 1 up again.
  if (!view) return InitFactory();  // Its scene is missing: back to the one just left.
  currentFactoryView = view;
  // Should this lead to a FactoryChange message, InitFactory finds the target already in
  // lastFactoryInfo_ and returns.
  FactoryMgr::Instance().SetCurFactoryID(target->FactoryID());
  Send::SendMsg(SendType::FactoryRecycleModuleStateRefresh, target->FactoryID());
}

// The task stops first because it works on the view that is about to be cleared. The view itself
// stays in factoryViewDic_ for the next visit.
void FactoryViewMgr::LeaveCurrentFactory() {
  coFloorUnlock_.Stop();
  if (currentFactoryView) currentFactoryView->ClearData();
}

FactoryView* FactoryViewMgr::CreateView(FactoryInfo* factoryInfo, int factoryID, bool isShowAnim,
                                        bool isRight, Action action) {
  // Compares with the last request and records the new one in a single step. The record is made
  // before the scene is loaded, so it stands even when loading fails.
  if (factoryInfo == std::exchange(lastFactoryInfo_, factoryInfo)) return nullptr;

  if (!factoryViewDic_.contains(factoryID)) {
    const RefMap* map = FactoryMgr::GetMapFromID(factoryID);
    const Handle<Node> scene =
        ObjectPool::Instance().Get("Factory", map ? map->MapName : kDefaultMapName, false);
    // Returning before the emplace keeps views without a scene out of the map, so a later visit
    // tries to load it again.
    if (!scene) return nullptr;
    factoryViewDic_.emplace(factoryID, std::make_unique<FactoryView>(scene, factoryID));
  }
  FactoryView& view = *factoryViewDic_.at(factoryID);
  view.SetData(factoryInfo, isShowAnim, isRight, std::move(action));
  return &view;
}

// Clears the kept views as well as the current one. InitFactory then clears the current view once
// more on leaving it, so FactoryView::ClearData has to bear a second call.
void FactoryViewMgr::OnWorldChange() {
  for (const auto& [id, view] : factoryViewDic_) view->ClearData();
  // The new world may well begin with the factory that was just shown.
  lastFactoryInfo_ = nullptr;
  InitFactory();
}

// --- Floors ---

void FactoryViewMgr::OnFloorUnlock(const Payload& payload) {
  // A newer unlock replaces one still in progress. The steps that are cut off concern the whole
  // factory, not one floor, so the new task does them again.
  coFloorUnlock_.Stop();
  if (!currentFactoryView) return;
  // The floor ID is read out here and passed by value, so the task does not depend on the payload
  // after this handler returns.
  coFloorUnlock_ = StartTask(CoFloorUnlock(*currentFactoryView, payload.Get<int>(0)));
}

// Spread over frames, so that an unlock makes no hitch. It is stopped when the view is cleared: the
// next SetData then does all of this anyway.
Task FactoryViewMgr::CoFloorUnlock(FactoryView& view, int floorID) {
  if (FloorView* floor = view.CreateFloorView(floorID)) floor->PlayUnlockFX();
  co_await NextFrame();

  view.factoryTreeProxy->Refresh();
  co_await NextFrame();

  // The trucks may move out only once their logs can land on the new ground.
  const auto scanned = std::make_shared<bool>(false);
  // The callback holds its own share of the flag, so the flag stays valid for it even if this task
  // has been stopped in the meantime.
  view.factoryGroundProxy->RefreshMapAsync([scanned] { *scanned = true; });
  while (!*scanned) co_await NextFrame();
  view.RefreshTruckOffsetPos();
  view.factoryTruckProxy->RefreshAngleSpeed();
  co_await NextFrame();

  const FloorInfo* roadFloor =
      view.FactoryInfo->GetFloorInfoFromLocalID(BuildView_2::kLocalFloorID);
  // A cast from null gives null, so a road floor without a view just skips this step, and the wood
  // check below still runs.
  if (auto* station = dynamic_cast<BuildView_2*>(view.GetFloorViewWithInfo(roadFloor))) {
    station->RefreshRoadView();
  }
  view.factoryDropWoodProxy->CheckAllWoodValid();
}

// The floor ID is the second value of this message, while FloorUnlock and FloorEarnCoin carry
// theirs first. The refresh covers the whole factory before the one floor plays its effect.
void FactoryViewMgr::OnFloorUpgrade(const Payload& payload) {
  if (currentFactoryView) currentFactoryView->RefreshFloor();
  if (FloorView* floor = LiveFloorView(payload.Get<int>(1))) floor->PlayUpgradeFX();
}

// Takes the floor ID and then the gain. Income from a floor that has no view in the shown factory
// displays nothing.
void FactoryViewMgr::OnFloorEarnCoin(const Payload& payload) {
  if (FloorView* floor = LiveFloorView(payload.Get<int>(0)))
    floor->ShowEarn(payload.Get<double>(1));
}

void FactoryViewMgr::OnShowNewFloor(const Payload& payload) {
  const auto window = WindowMgr::Instance().OpenWindow<NewFloorWindow>();
  if (window) window->SetData(payload.Get<FloorInfo*>(0));
}

// Gives null both when no factory is shown and when the factory has no view for the floor, so
// callers need a single check.
FloorView* FactoryViewMgr::LiveFloorView(int floorID) const {
  return currentFactoryView ? currentFactoryView->GetFloorViewWithID(floorID) : nullptr;
}

}  // namespace millrace
