#pragma once

#include "economy/wood_gain_info.h"
#include "world/logs/drop_item_base.h"

namespace millrace {

class FactoryDropWoodProxy;

// A log that a harvest truck has dropped. Its flight is stepped by hand, as there may be hundreds,
// and it goes back to its proxy when it is picked up or has lain unclaimed for too long.
class DropWoodView : public DropItemBase {
 public:
  DropWoodView(Node* itemGO, FactoryDropWoodProxy& factoryDropWoodProxy);

  void SetData(Vec3 spawnPos, Vec3 targetPos, float flyHeight, float flyDuration,
               float autoDestroyTime);
  void InitGainData(double gainValue) { woodGainInfo.woodGainValue = gainValue; }
  void Tick(float deltaTime);
  // Harmless on a log that is not in play.
  void ClearData() override;
  void Hide() override;
  void RecycleToObjectPool();

  WoodGainInfo woodGainInfo;

 private:
  void UpdateFly(float deltaTime);

  FactoryDropWoodProxy& factoryDropWoodProxy_;
  float flyDuration_ = 0;
  float flyTimer_ = 0;
  float autoRecycleTime_ = 0;
  float autoRecycleTimer_ = 0;  // Adds up over all the spells in which the log lies unclaimed.
  bool isInDropPool_ = true;
};

}  // namespace millrace
