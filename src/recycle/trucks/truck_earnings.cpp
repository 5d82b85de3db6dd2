/*
 * Adds up the reward for each log and pays the sum once no log has come for
 * EARN_DISPLAY_COMBINE_DELAY, or at once on SettlePendingEarn.
 */
#include "recycle/trucks/truck_earnings.h"

#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "recycle/upgrades/factory_recycle_balance_estimator.h"
#include "ui/effects/show_tip_mgr.h"

namespace millrace {

void TruckEarnings::AddOneLog() {
  pendingEarnValue_ += FactoryRecycleBalanceEstimator::GetFactorySingleWoodReward(factoryID_);
  // Each log restarts the wait, so logs 0.3 seconds apart end up in one payment.
  pendingEarnTimer_ = EARN_DISPLAY_COMBINE_DELAY;
}

void TruckEarnings::Update(Vec3 truckPosition) {
  pendingEarnTimer_ = MoveTowards(pendingEarnTimer_, 0, FrameTime::Delta());
  if (pendingEarnTimer_ <= 0) SettlePendingEarn(truckPosition);
}

void TruckEarnings::SettlePendingEarn(Vec3 truckPosition) {
  // Emptied as it is read, so the calls that follow in later frames find nothing to pay.
  const double amount = std::exchange(pendingEarnValue_, 0);
  if (amount <= 0) return;
  FactoryInfo* factory = FactoryMgr::Instance().GetFacotryInfoFromID(factoryID_);
  if (!factory) return;
  factory->AddCoin(amount);
  ShowTipMgr::Instance().ShowGain(truckPosition + EARN_TIP_OFFSET, amount);
}

}  // namespace millrace
