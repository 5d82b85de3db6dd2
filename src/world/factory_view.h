#pragma once

#include <map>
#include <memory>
#include <vector>

#include "economy/item_state.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace millrace {

class FactoryDropInRiverProxy;
class FactoryDropWoodProxy;
class FactoryGroundProxy;
class FactoryHouseProxy;
class FactoryInfo;
class FactoryRecycleModule;
class FactoryRiverSubmitProxy;
class FactorySpecialRecycleTruckProxy;
class FactoryTreeProxy;
class FactoryTruckProxy;
class FactoryUI;
class FactoryUnlockProxy;
class FactoryWoodConveyPoolProxy;
class FactoryWorkerDecisionProxy;
class FactoryWorkerProxy;
class FloorInfo;
class FloorView;
class TotalFloorUIControlProxy;
class TruckViewBase;

// The world of one factory: its scene, the views of its unlocked floors and the parts that make it
// live. All are built once and kept; SetData binds them when the player comes and ClearData
// releases them when the player leaves. The parts reach each other through its public fields.
class FactoryView : public Tracked {
 public:
  FactoryView(Node* itemGO, int factoryID);
  ~FactoryView() override;

  void SetData(millrace::FactoryInfo* factoryInfo, bool showAnim = false, bool isRight = false,
               Action action = {});
  // Harmless on a view that is already cleared.
  void ClearData();
  void Dispose();
  void Update();
  void LateUpdate();

  // `action` runs only after an animated slide.
  void Show(bool anim, bool right, Action action = {});
  // Clears the view, at once or after a slide.
  void HideFactoryView(bool anim, bool right);

  // Gives every unlocked floor a view.
  void CreateFloorView();
  // One floor, by its global id. Null unless it is unlocked.
  FloorView* CreateFloorView(int floorID);
  // Has the park look whether the unlocked floors make it usable now.
  void TryActiveRecycleModule();
  // Has the next floor of the same kind made ready a few frames from now.
  void PreloadNextFloorPrefab(FloorInfo* floorInfo, bool isTruckFloor);

  // Null for a floor that has no live view.
  FloorView* GetFloorViewWithID(int floorID) const;
  FloorView* GetFloorViewWithInfo(const FloorInfo* floorInfo) const;
  FactoryHouseProxy* GetFactoryHouseProxy() const { return factoryHouseProxy.get(); }
  // By local floor number; the origin for a floor that has no unlock spot.
  Vec3 GetUnlockUIInitPositionByFloorID(int floorID) const;

  void RefreshSpeed();
  void RefreshFloor();
  void RefreshUI();
  void RefreshUnlock();
  void RefreshAllFloorIncome();
  void RefreshTruckOffsetPos();

  const Handle<Node> ItemGO;
  const Handle<Node> Trans;
  const Handle<Node> FloorParent;
  millrace::FactoryInfo* FactoryInfo = nullptr;  // Null until the first SetData.
  ItemState State = ItemState::None;

  // The live views by global floor id, in the order in which they were bound.
  std::vector<std::pair<int, FloorView*>> floorViewDic;
  // Every truck view made so far, cleared ones included.
  std::vector<TruckViewBase*> truckViewList;

  const std::unique_ptr<millrace::FactoryUI> FactoryUI;
  const std::unique_ptr<FactoryTreeProxy> factoryTreeProxy;
  const std::unique_ptr<FactoryHouseProxy> factoryHouseProxy;
  const std::unique_ptr<FactoryGroundProxy> factoryGroundProxy;
  const std::unique_ptr<FactoryUnlockProxy> factoryUnlockProxy;
  const std::unique_ptr<FactoryTruckProxy> factoryTruckProxy;
  const std::unique_ptr<FactoryDropWoodProxy> factoryDropWoodProxy;
  const std::unique_ptr<FactoryWorkerDecisionProxy> factoryWorkerDecisionProxy;
  const std::unique_ptr<FactoryWorkerProxy> factoryWorkerProxy;
  const std::unique_ptr<TotalFloorUIControlProxy> totalFloorUIControlProxy;
  const std::unique_ptr<FactoryDropInRiverProxy> factoryDropInRiverProxy;
  const std::unique_ptr<FactoryRiverSubmitProxy> factoryRiverSubmitProxy;
  const std::unique_ptr<FactoryWoodConveyPoolProxy> factoryWoodConveyPoolProxy;
  const std::unique_ptr<FactorySpecialRecycleTruckProxy> factorySpecialRecycleTruckProxy;
  const std::unique_ptr<FactoryRecycleModule> factoryRecycleModule;

 private:
  FloorView* CreateOrGetFloorView(FloorInfo& floorInfo);
  FloorView* BuildFloorView(FloorInfo& floorInfo);
  Task PreloadFloorPrefab(int localFloorID);
  void ForEachUnlockedFloorView(void (FloorView::*call)());

  // Owns every floor view made so far; those that are not in floorViewDic wait for the next visit.
  std::map<int, std::unique_ptr<FloorView>> floorViewSaveDic_;
  Tween moveTW_;
  TaskHandle coPreloadNextTruckFloorPrefab_;
  TaskHandle coPreloadNextBuildFloorPrefab_;
};

}  // namespace millrace
