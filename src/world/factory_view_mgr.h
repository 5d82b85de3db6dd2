#pragma once

#include <map>
#include <memory>

#include "engine/core/task.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

class FactoryInfo;
class FactoryView;
class FloorView;
class Payload;

// The root of the world. It keeps one view for each factory that has been shown, ticks the current
// one, and turns the economy's messages into calls on it.
class FactoryViewMgr : public Singleton<FactoryViewMgr> {
 public:
  static constexpr float FLOOR_HEIGHT = 2.4f;

  FactoryViewMgr();
  ~FactoryViewMgr() override;

  void Init();
  void Clear();
  void InitMsg();
  void ClearMsg();

  void Update();
  // Safe before the world exists.
  void LateUpdate();
  void RefreshUI();

  FactoryView* GetCurrentFactoryView() const { return currentFactoryView; }

  // Shows the economy's current factory, unless that is the one shown.
  void InitFactory();
  // Null for the factory that was set up last, and for one whose scene cannot be loaded.
  FactoryView* CreateView(FactoryInfo* factoryInfo, int factoryID, bool isShowAnim = false,
                          bool isRight = false, Action action = {});
  // Goes to the next or the previous factory, if there is one.
  void NextFactor(bool isNext);

  FactoryView* currentFactoryView = nullptr;  // Null until the world is built.

 private:
  void OnWorldChange();
  void OnFloorUnlock(const Payload& payload);
  void OnFloorUpgrade(const Payload& payload);
  void OnFloorEarnCoin(const Payload& payload);
  void OnShowNewFloor(const Payload& payload);

  void LeaveCurrentFactory();
  Task CoFloorUnlock(FactoryView& view, int floorID);
  FloorView* LiveFloorView(int floorID) const;

  std::map<int, std::unique_ptr<FactoryView>> factoryViewDic_;
  FactoryInfo* lastFactoryInfo_ = nullptr;
  TaskHandle coFloorUnlock_;
};

}  // namespace millrace
