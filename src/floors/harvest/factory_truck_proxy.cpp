/*
 * Keeps one angle for the whole ring and hands it to each truck every time the ring turns. The
 * speed is worked out again on each truck upgrade message, since the ring's radius depends on the
 * number of trucks. SetData must come before any refresh of the speed, which reads the factory's
 * data, and ClearData ends the message handling.
 */
#include "floors/harvest/factory_truck_proxy.h"

#include "economy/factory/factory_mgr.h"
#include "economy/factory/truck_info.h"
#include "engine/core/frame_time.h"
#include "floors/harvest/truck_view_base.h"
#include "foundation/messages/send.h"

namespace millrace {
namespace {

// Degrees a second on a ring of radius 1.
constexpr float kRingSpeed = 50;

}  // namespace

void FactoryTruckProxy::SetData(FactoryInfo* factoryInfo) {
  factoryInfo_ = factoryInfo;
  RefreshAngleSpeed();
  Send::RegisterMsg(SendType::RefreshTruckUpgradeView, this,
                    &FactoryTruckProxy::RefreshUpgradeTips);
  Send::RegisterMsg(SendType::RefreshTruckUpgradeView, this, &FactoryTruckProxy::RefreshAngleSpeed);
}

void FactoryTruckProxy::ClearData() { Send::UnregisterAll(this); }

void FactoryTruckProxy::RefreshAngleSpeed() {
  const auto radius = TruckInfo::RingRadius(factoryInfo_->factoryHouseInfo.GetTruckCount());
  // A wider ring turns more slowly: radius 10 gives 5 degrees a second without a boost. A boost of
  // 2 stores 10 here and turns the ring at 20. Without a radius the ring stands still.
  angleSpeed_ = radius ? FactoryMgr::Instance().GetBoostSpeedMul() * kRingSpeed / *radius : 0;
}

float FactoryTruckProxy::DegreesPerSecond() const {
  return angleSpeed_ * FactoryMgr::Instance().GetBoostSpeedMul();
}

void FactoryTruckProxy::UpdateRotate() {
  // Wrapped, or a float would be too coarse for one frame's step after some hours.
  const float step = angleSpeed_ * FrameTime::Delta() * FactoryMgr::Instance().GetBoostSpeedMul();
  // Driving lowers the angle, and Repeat brings it back into range: 1 less a step of 2 becomes
  // 359.
  curAngle_ = Repeat(curAngle_ - step, 360);
  for (TruckViewBase* truck : truckViewList_) truck->UpdateRotate(curAngle_);
}

void FactoryTruckProxy::RefreshUpgradeTips() {
  for (TruckViewBase* truck : truckViewList_) truck->RefreshUpgradeTips();
}

void FactoryTruckProxy::LateUpdateUpgradeTipsLookAt() {
  for (TruckViewBase* truck : truckViewList_) truck->LateUpdateUpgradeTipsLookAt();
}

}  // namespace millrace
