/*
 * Turns a truck's level into a flow of logs and the coin they bring. Update adds logs to
 * woodStorageCount at the pace of GetProductSpeed, and both AddCoin calls end in Pay, which
 * reports the achievement, credits the factory and queues a tip. Later Updates send the queued
 * tips as one sum. The ring methods stand apart and only place the truck.
 */
#include "economy/factory/truck_info.h"

#include <cmath>
#include <limits>
#include <utility>

#include "economy/factory/factory_info.h"
#include "engine/core/frame_time.h"
#include "foundation/messages/send.h"

namespace millrace {

namespace {

// A truck at this speed stores this many logs a second.
constexpr float BASE_LEVEL_SPEED = 0.55f;
constexpr float kBaseStorageRate = 0.275f;

// By the number of trucks in service.
constexpr float kRingRadius[FactoryHouseInfo::kTruckCount] = {9.5f, 13, 16.5f, 20, 23.4f};
constexpr float kFullTurn = 360;

}  // namespace

// fixedProduceTimeMul_ reads refTruckData, so that field must stay declared before it. Without a
// table row the pace is 1.
TruckInfo::TruckInfo(millrace::FactoryInfo& factoryInfo, const millrace::RefFloor& refFloor)
    : FloorInfo(factoryInfo, refFloor),
      refTruckData(RefTruckData::GetRef(TruckNumber())),
      fixedProduceTimeMul_(refTruckData ? refTruckData->Spd : 1) {}

void TruckInfo::Update(float speedMul) {
  FloorInfo::Update(speedMul);
  if (State() != FloorState::Unlock) return;
  // At most one log is added in a call, however long the frame.
  if (CutDown(speedMul, GetWoodStorageProduceInterval())) ++woodStorageCount;
  UpdateEarnTipQueue();
}

float TruckInfo::GetLevelSpeedMul() const {
  // DISTANCE / ProductTime() gives back the speed: 2 seconds mean speed 1 and a factor of 1 /
  // 0.55, about 1.82. The test covers a floor that has had no level, whose product time is 0.
  return ProductTime() > 0 ? DISTANCE / ProductTime() / BASE_LEVEL_SPEED : 0;
}

float TruckInfo::GetBaseWoodStorageProductSpeed() { return kBaseStorageRate; }

float TruckInfo::GetWoodStorageProduceInterval() const {
  const float rate = GetProductSpeed();
  // With no flow the interval is too long to run out, and the division by 0 is avoided.
  return rate > 0 ? 1 / rate : std::numeric_limits<float>::max();
}

float TruckInfo::GetSpeedRate() const {
  const RefProduct* best = RefProduct::GetRef(MAX_FLOOR_LEVEL);
  return best && ProductTime() > 0 ? DISTANCE / best->Speed / ProductTime() : 0;
}

double TruckInfo::GetGain(int level) const {
  return FloorInfo::GetGain(level) * mineExGainMul_ * totalExGainMul_;
}

double TruckInfo::GetPerSecondIncome() const { return Gain() * GetBaseProductSpeed(); }

double TruckInfo::GetPerSecondIncomeBeforeLocalFloorGainMul() const {
  return GetGainWithoutLocalFloorMul(-1) * mineExGainMul_ * totalExGainMul_ * GetBaseProductSpeed();
}

double TruckInfo::GetSingleWoodGain() const {
  const float rate = GetProductSpeed();
  // Dividing by the rate with the truck's own pace keeps the income the same at any pace. At an
  // income of 50 a second, 0.5 logs a second pay 100 each, and at pace 2 one log a second pays 50.
  return rate > 0 ? GetPerSecondIncome() / rate : 0;
}

double TruckInfo::GetSingleGain() const {
  return ProductTime() > 0 ? Gain() / ProductTime() * gainTimeGap : 0;
}

void TruckInfo::AddCoin(int count) { Pay(GetSingleWoodGain() * count, count); }

void TruckInfo::AddCoin() { Pay(GetSingleGain(), 1); }

void TruckInfo::Pay(double gain, int count) {
  Send::SendMsg(SendType::AddAchievement, AchievementType::Product, GetProductID(), count,
                RefFloor().Factory);
  FactoryInfo().AddCoin(gain);
  QueueEarnTip(gain);
}

void TruckInfo::QueueEarnTip(double gainValue) {
  // Only the tip is dropped for a factory that is not on show; Pay has already credited the coin.
  if (!FactoryInfo().IsCurrntChooseFactory()) return;
  pendingEarnTipGain_ += gainValue;
  // A running timer is not restarted, so steady payments can't put the tip off for ever.
  if (pendingEarnTipTimer_ <= 0) pendingEarnTipTimer_ = EARN_TIP_COMBINE_INTERVAL;
}

void TruckInfo::UpdateEarnTipQueue() {
  if (pendingEarnTipGain_ <= 0) return;
  pendingEarnTipTimer_ -= FrameTime::Delta();
  if (pendingEarnTipTimer_ > 0) return;
  pendingEarnTipTimer_ = 0;
  Send::SendMsg(SendType::FloorEarnCoin, RefFloor().FloorID, std::exchange(pendingEarnTipGain_, 0));
}

std::optional<float> TruckInfo::RingRadius(int truckCount) {
  if (truckCount < 1 || truckCount > FactoryHouseInfo::kTruckCount) return std::nullopt;
  return kRingRadius[truckCount - 1];
}

void TruckInfo::RefreshOffsetPos() {
  // With no truck in service the radius stays as it was.
  targetOffset = RingRadius(FactoryInfo().GetTruckUnlockCount()).value_or(targetOffset);
}

void TruckInfo::RefreshRotateAngleOffset() {
  const int number = TruckNumber();
  // Truck 5 always counts five places and so sits at 288 degrees. The others share the circle by
  // the trucks in service: with 3, they stand at 0, 120 and 240.
  const int count =
      number == FactoryHouseInfo::kTruckCount ? number : FactoryInfo().GetTruckUnlockCount();
  // A truck numbered above the count keeps its old offset.
  if (number > count) return;
  baseRotateAngleOffset = static_cast<float>(number - 1) * kFullTurn / static_cast<float>(count);
}

void TruckInfo::UpdateRotate(float angle) {
  curAngle = std::fmod(baseRotateAngleOffset + angle, kFullTurn);
  // std::fmod keeps the sign of its input, so -90 has to become 270 to stay in [0, 360).
  if (curAngle < 0) curAngle += kFullTurn;
}

}  // namespace millrace
