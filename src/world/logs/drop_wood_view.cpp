/*
 * Steps a log through flight, lying and removal from Tick, using the base class's arc and landing
 * but not its tween or task. Each life starts in SetData, which takes the log out of the idle
 * state, and ends in Hide, which reports it to the proxy once.
 */
#include "world/logs/drop_wood_view.h"

#include "foundation/object_pool.h"
#include "world/logs/factory_drop_wood_proxy.h"

namespace millrace {

DropWoodView::DropWoodView(Node* itemGO, FactoryDropWoodProxy& factoryDropWoodProxy)
    : DropItemBase(itemGO), factoryDropWoodProxy_(factoryDropWoodProxy) {}

void DropWoodView::SetData(Vec3 spawnPos, Vec3 targetPos, float flyHeight, float flyDuration,
                           float autoDestroyTime) {
  constexpr float kShortestFlight = 0.01f;
  Launch(spawnPos, targetPos, flyHeight);
  isInDropPool_ = false;
  // Keeps the division in UpdateFly away from zero.
  flyDuration_ = std::max(flyDuration, kShortestFlight);
  flyTimer_ = 0;
  autoRecycleTime_ = autoDestroyTime;
  autoRecycleTimer_ = 0;
}

void DropWoodView::Tick(float deltaTime) {
  if (isInDropPool_) return;
  if (!ItemGO) return ClearData();
  if (IsInFly()) return UpdateFly(deltaTime);
  if (IsReg()) return;
  autoRecycleTimer_ += deltaTime;
  if (autoRecycleTimer_ >= autoRecycleTime_) ClearData();
}

void DropWoodView::UpdateFly(float deltaTime) {
  flyTimer_ += deltaTime;
  const float progress = flyTimer_ / flyDuration_;
  if (progress >= 1) return Land();
  MoveAlongArc(progress);
  // Turns from the current rotation, not the first one, so the steps compound; Land then sets the
  // exact final rotation.
  Trans->SetRotation(Slerp(Trans->Rotation(), finalRotation_, progress));
}

void DropWoodView::ClearData() {
  if (!isInDropPool_) DropItemBase::ClearData();
}

void DropWoodView::Hide() {
  DropItemBase::Hide();
  if (!std::exchange(isInDropPool_, true)) factoryDropWoodProxy_.ClearWood(*this);
}

void DropWoodView::RecycleToObjectPool() {
  // Set first, so that Hide does not call back into the proxy while it is emptying its lists. The
  // base ClearData is called directly because the override would now do nothing.
  isInDropPool_ = true;
  DropItemBase::ClearData();
  ObjectPool::Instance().Recycle(ItemGO);
}

}  // namespace millrace
