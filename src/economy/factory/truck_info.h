#pragma once

#include <optional>

#include "economy/factory/floor_info.h"

namespace millrace {

// An odd floor: a harvest truck. It stores logs as time passes, is paid for those it drops, and
// has a place on the ring that all trucks of the factory drive round.
class TruckInfo : public FloorInfo {
 public:
  static constexpr float EARN_TIP_COMBINE_INTERVAL = 0.3f;

  TruckInfo(millrace::FactoryInfo& factoryInfo, const millrace::RefFloor& refFloor);

  // 1..5.
  int TruckNumber() const { return (GetFloorID() + 1) / 2; }
  // Of the ring on which that many trucks drive; nothing unless they are 1 to 5.
  static std::optional<float> RingRadius(int truckCount);

  void Update(float speedMul) override;

  double GetGain(int level) const override;
  // Unlike a station's, it is not doubled by the speed boost.
  double GetPerSecondIncome() const override;
  // The truck's own pace changes the number of logs, and not what they pay together.
  double GetPerSecondIncomeWithoutFixedProduceMul() const { return GetPerSecondIncome(); }
  double GetPerSecondIncomeBeforeLocalFloorGainMul() const override;
  // Coin for one log, and for `gainTimeGap` seconds of work.
  double GetSingleWoodGain() const;
  double GetSingleGain() const;
  // Pays for that many dropped logs.
  void AddCoin(int count);
  void AddCoin() override;

  // Factors on the flow of logs: the level's, the truck's own pace, and that pace under another.
  float GetLevelSpeedMul() const;
  float GetTruckDataSpeedMul() const { return fixedProduceTimeMul_; }
  float GetWoodStorageExtraSpeedMul(float baseSpeedMul) const {
    return GetTruckDataSpeedMul() * baseSpeedMul;
  }
  // Logs a second: before all factors, at this level alone, and with the truck's own pace.
  static float GetBaseWoodStorageProductSpeed();
  float GetBaseProductSpeed() const {
    return GetLevelSpeedMul() * GetBaseWoodStorageProductSpeed();
  }
  float GetProductSpeed() const { return GetWoodStorageProductSpeed(1); }
  float GetWoodStorageProductSpeed(float baseSpeedMul) const {
    return GetWoodStorageExtraSpeedMul(baseSpeedMul) * GetBaseProductSpeed();
  }
  float GetWoodStorageProduceInterval() const;
  // The speed as a share of that at the last level.
  float GetSpeedRate() const;

  // Follow the number of trucks in service.
  void RefreshOffsetPos();
  void RefreshRotateAngleOffset();
  // `angle` is that of the whole ring, in degrees.
  void UpdateRotate(float angle);

  const RefTruckData* const refTruckData;  // Null when the table lacks the row.
  int woodStorageCount = 0;                // Logs not yet dropped. Not saved.
  float gainTimeGap = 1;                   // Seconds between two hits.
  float targetOffset = 0;                  // The ring's radius.
  float baseRotateAngleOffset = 0;         // Degrees ahead of the ring's angle.
  float curAngle = 0;                      // Degrees in [0, 360).

 private:
  void Pay(double gain, int count);
  void QueueEarnTip(double gainValue);
  void UpdateEarnTipQueue();

  const float fixedProduceTimeMul_;
  double pendingEarnTipGain_ = 0;
  float pendingEarnTipTimer_ = 0;
};

}  // namespace millrace
