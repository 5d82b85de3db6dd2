#pragma once

#include "economy/saved.h"
#include "engine/core/handle.h"
#include "foundation/tables/ref_rows.h"

namespace millrace {

class FactoryInfo;

enum class FloorState {
  Lock,
  Unlock,
  WaitCutDown,      // Paid for, and the countdown runs.
  CompleteCutDown,  // The countdown is over, and the floor waits to be taken.
};

// The economy of one floor of a factory: its level, prestige and unlock countdown, what a product
// pays and what the next step costs. Made by FloorFormatProxy::GetFloorInfo. The Try operations
// give false, and change nothing, in the wrong state or when the player cannot pay.
class FloorInfo : public Tracked {
 public:
  static constexpr int MAX_FLOOR_COUNT = 10;
  static constexpr int MAX_FLOOR_LEVEL = 25;
  static constexpr int STEP_MUL = 5;  // Levels to a visible step.
  static constexpr float BASE_SPEED = 0.55f;
  static constexpr float DISTANCE = 2;       // A product takes DISTANCE / speed seconds.
  static constexpr double kPrestigeMul = 4;  // On the gain and the upgrade cost, for each prestige.

  // 1..10 for a global floor id.
  static int LocalFloorID(int floorID) { return (floorID - 1) % MAX_FLOOR_COUNT + 1; }
  // A product's coin, and the price of a level for each one that the floor has, before all factors.
  static double BaseGain(int floorID, int level);
  static double BaseUpgradeCost(int floorID);

  FloorInfo(millrace::FactoryInfo& factoryInfo, const millrace::RefFloor& refFloor);
  FloorInfo(const FloorInfo&) = delete;

  millrace::FactoryInfo& FactoryInfo() const { return factoryInfo_; }
  const millrace::RefFloor& RefFloor() const { return refFloor_; }
  // The floor's number in its factory, 1..10. The global id is RefFloor().FloorID.
  int GetFloorID() const { return LocalFloorID(refFloor_.FloorID); }
  int GetProductID() const { return GetFloorID(); }
  int GetFloorIndex() const { return GetFloorID() - 1; }
  // The first floor of its factory.
  bool IsFreeFloor() const { return GetFloorID() == 1; }
  std::string GetSaveKey(std::string_view key) const;

  FloorState State() const { return state_; }
  int Level() const { return level_.Get(); }
  int PrestigeLv() const { return prestigeLv_.Get(); }
  int CurStepLevel() const { return Level() % STEP_MUL + 1; }
  bool IsMax() const { return Level() >= MAX_FLOOR_LEVEL; }
  bool IsPrestigeMax() const { return PrestigeLv() >= GetFloorID(); }
  bool CanPrestigeUpgrade() const { return IsMax() && !IsPrestigeMax(); }
  virtual int GetShowStep() const;
  virtual float GetStepProgress() const;

  // Coin for one product, before boosts, as of the last RefreshData.
  double Gain() const { return gain_; }
  // Seconds for one product; 0 until the floor has had a level.
  float ProductTime() const { return productTime_; }
  double CurPrestigeProfit() const { return GetPrestigeProfit(0); }
  // `lv` 0 means the present prestige.
  double GetPrestigeProfit(int lv) const;
  // `level` -1 means the present level.
  virtual double GetGain(int level) const;
  double GetGainWithoutLocalFloorMul(int level) const;
  float GetLocalFloorGainMul() const;
  virtual double GetPerSecondIncome() const;
  virtual double GetPerSecondIncomeBeforeLocalFloorGainMul() const;
  // The income that the local floor factor takes away.
  double GetReducedIncomePerSecondByLocalFloorRule() const;
  // The fill of the floor's income bar.
  float GetGainRate() const;
  // Pays one product into the factory.
  virtual void AddCoin() = 0;

  bool IsFreeCost() const;
  double GetUnlockCost() const;
  bool CanUnlock() const;
  // True when the floor is now unlocked. A floor with a countdown is paid for twice: the first call
  // starts the countdown, and the second takes the floor.
  bool TryUnlock(bool skipTime = false, bool isAdUnlock = false);
  bool IsAdUnlock() const { return isAdUnlock_; }

  // When the countdown began; 0 when it has not.
  TimeStamp UnlockTime() const { return unlockTime_.Get(); }
  // Minutes; 0 for a floor without a countdown.
  float TotalUnlockTime() const { return totalUnlockTime_; }
  float GetUnlockTimeProgress() const;
  // Diamonds.
  double GetSkipUnlockTimeCost() const;
  bool CanSkipUnlockTime() const;
  // Costs diamonds for UnLockType::Diamond, and nothing after an ad.
  bool TrySkipUnlockTime(UnLockType unLockType);

  double GetUpgradeCost() const;
  bool CanUpgrade() const;
  bool TryUpgrade();
  // These three take no payment and check nothing.
  void UpgradeSuccess();
  void PrestigeUpgrade();
  void CheatMax();

  virtual void Update(float speedMul);
  // Reads research and achievements again, then does RefreshData.
  void RefreshProfit();
  // Recomputes the gain, the product time and the countdown's length, but no sum of incomes.
  void RefreshData();
  void Reset();

 protected:
  // Runs the floor's timer at `mul` times the frame's pace. True when it reaches `targetTime`, and
  // then it starts again from 0.
  bool CutDown(float mul, float targetTime);

  // Research factors: for trucks, for stations, and for both.
  float mineExGainMul_ = 1;
  float advancedExGainMul_ = 1;
  float totalExGainMul_ = 1;

 private:
  double PerSecond(double gain) const;
  void CheckUnlockTime();
  void AnnounceUnlock();
  void OfferRating() const;

  millrace::FactoryInfo& factoryInfo_;
  const millrace::RefFloor& refFloor_;
  Saved<int> level_{GetSaveKey("FLOOR_LEVEL")};
  Saved<int> prestigeLv_{GetSaveKey("FLOOR_PRESTIGE_LEVEL")};
  Saved<TimeStamp> unlockTime_{GetSaveKey("FLOOR_UNLOCK_TIME")};
  FloorState state_ = FloorState::Lock;
  bool isAdUnlock_ = false;
  float achieveProfit_ = 1;  // Only ever rises while the game runs.
  double gain_ = 0;
  float productTime_ = 0;
  float totalUnlockTime_ = 0;
  float curTime_ = 0;
};

}  // namespace millrace
