#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "economy/factory/factory_info.h"
#include "economy/saved.h"
#include "foundation/messages/payload.h"
#include "foundation/singletons/listening_singleton.h"

namespace millrace {

// The top of the economy: all factories, which one is current, their total income, and the two
// timed bonuses, the speed boost and the auto-collect. Only the current factory is ticked.
class FactoryMgr : public ListeningSingleton<FactoryMgr> {
 public:
  static constexpr std::string_view CURRENT_FACTORY_ID_KEY = "CURRENT_FACTORY_ID_KEY";
  static constexpr std::string_view CUR_WORLD_ID_KEY = "CUR_WORLD_ID_KEY";
  static constexpr std::string_view SHOW_NEXT_WORLD = "SHOW_NEXT_WORLD";
  static constexpr int kFirstFactoryID = 1;
  static constexpr int kFirstWorldID = 100;
  // Seconds, before research.
  static constexpr float MAX_BOOST_TIME = 180;
  static constexpr float MAX_COLLEC_TIME = 600;
  static constexpr float BoostMul = 2;

  // The next truck to be bought in the current factory.
  struct LastTruckData {
    int truckIndex;  // How many come before it.
    double unlockCost;
    FloorInfo* floorInfo;
  };

  // After the CEOs, the research and the achievements, which the floors read.
  void Init();
  void Update();

  // In the table's order.
  const std::vector<std::unique_ptr<FactoryInfo>>& Factories() const { return factories_; }
  // Null, and logged, when there is no such factory.
  FactoryInfo* GetFacotryInfoFromID(int factoryID) const;
  // Null only before Init, and when the floor table is empty.
  FactoryInfo* GetCurrentFactory() const { return FindFactory(CurFactoryID()); }
  int CurFactoryID() const { return curFactoryID_.Get(); }
  void SetCurFactoryID(int factoryID);
  // Null when the table has no such row.
  static const RefMap* GetMapFromID(int id) { return RefMap::GetRef(id); }

  // The factory after or before the current one; 0 or null when the player cannot go there.
  int GetNextFactoryID(bool isNext) const;
  FactoryInfo* GetNextFactory(bool isNext) const;
  bool CanShowNextFactoryButton() const;
  bool IsShowPreWorld() const { return GetNextFactoryID(false) > 0; }

  // Whether the next truck or station can be paid, and its countdown has not begun.
  bool IsLastTruckCanUnlock() const;
  bool IsLastBuildCanUnlock() const;
  std::optional<LastTruckData> GetLastTruckData() const;

  double FactorysPerSecondIncome() const { return factorysPerSecondIncome_; }
  bool HasIncome() const { return factorysPerSecondIncome_ > 0; }
  void RefreshTotalPerSecondIncome();
  void RefreshCurrentFactoryPerSecondIncome();
  // Gains only: the incomes follow at a floor's next change of level.
  void RefreshProfit();
  void TotalCollect();
  void CheckAutoCollect() { TotalCollect(); }

  bool BoostOpen() const { return boostOpen_; }
  // What the world's timers, movements and animations multiply their pace by.
  float GetBoostSpeedMul() const { return boostOpen_ ? BoostMul : 1; }
  bool AutoCollect() const { return autoCollect_; }
  // Whole seconds left.
  int GetBoostTime() const { return TruncToInt(TotalBoostTime() - boostTime_); }
  int GetCollectTime() const { return TruncToInt(TotalCollectTime() - collectTime_); }
  // How long each bonus lasts, with research.
  float TotalBoostTime() const { return extraBoostTime_ + MAX_BOOST_TIME; }
  float TotalCollectTime() const { return extraAutoTime_ + MAX_COLLEC_TIME; }

  int CurWorldID() const { return curWorldID_.Get(); }
  void SetCurWorldID(int worldID) { curWorldID_.Set(worldID); }
  // Null when the table lacks the current world.
  const millrace::RefWorld* RefWorld() const { return refWorld_; }
  // The world that the factory lies in, or else the last one; 0 when there are none.
  static int GetWorldID(int factoryID);
  bool IsCurrentWorldCompleted() const;
  bool ShowNextWorld() const { return showNextWorld_.Get(); }
  void SetShowNextWorld(bool show);

  // Asks for the world reset, and gives true, when the last world is done.
  bool CheckAllComplete();
  // The two halves of that reset: behind the world-clear window, and when the player leaves it.
  void Reset();
  void EnterResetWorld();

 private:
  FactoryInfo* FindFactory(int factoryID) const;
  bool IsCurrentWorldFinished() const;
  void InitFactories();
  void InitMsg();
  void UpdateBoost();
  void UpdateAutoCollect();
  void SetBoostOpen(bool open);

  void OnSaveGame();
  void OnOpenBoost() { SetBoostOpen(true); }
  void OnOpenAutoCollect();
  void OnCEOUpgrade();
  void OnOfflineTimeGain(const Payload& payload);

  Saved<int> curFactoryID_{CURRENT_FACTORY_ID_KEY, kFirstFactoryID};
  Saved<int> curWorldID_{CUR_WORLD_ID_KEY, kFirstWorldID};
  Saved<bool> showNextWorld_{SHOW_NEXT_WORLD};
  const millrace::RefWorld* refWorld_ = nullptr;
  std::vector<std::unique_ptr<FactoryInfo>> factories_;
  double factorysPerSecondIncome_ = 0;

  bool boostOpen_ = false;
  float boostTime_ = 0;
  float extraBoostTime_ = 0;

  bool autoCollect_ = false;
  float collectTime_ = 0;
  float lastCollectTime_ = 0;
  float extraAutoTime_ = 0;
};

}  // namespace millrace
