/*
 * Moves one log between full physics and a cheap drift, depending on where the camera sees it.
 * Tick does nothing until the log has been released for optimizing; then it advances the drift or
 * the collider's return, and at intervals tests the view and switches the mode. In simple mode the
 * virtual position is the true one: it is taken from the node on entry, written to it now and
 * then, and handed back on leaving. The drift follows the river's shape and, in the pile zone,
 * steers toward the log's slot.
 */
#include "world/river/rigid_wood_physics_optimizer.h"

#include "engine/core/frame_time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/fields.h"
#include "world/camera/camera_view_mgr.h"
#include "world/river/rigid_wood_mono_view.h"
#include "world/river/river_collider_shape_cache_mono.h"

namespace millrace {

const RegisterComponent<RigidWoodPhysicsOptimizer> kRigidWoodPhysicsOptimizer;

void RigidWoodPhysicsOptimizer::Describe(Fields& field) {
  field("simpleDriftSpeed", simpleDriftSpeed);
}

void RigidWoodPhysicsOptimizer::Init(RigidWoodMonoView& owner, Rigidbody& rb,
                                     Collider& woodCollider) {
  owner_ = &owner;
  rb_ = &rb;
  woodCollider_ = &woodCollider;
  pilePlace_.seed = Rng().Range(0, RiverPilePlace::PILE_MAX_WOOD_PER_ZONE);
}

void RigidWoodPhysicsOptimizer::SetData() {
  // Must come before ClearData: if the log were still in simple mode, leaving it would write the
  // old virtual position over the new pose.
  virtualPosition_ = GetNode().Position();
  ClearData();
  viewCheckTimer_ = Rng().Range(0.f, VIEW_CHECK_INTERVAL);
  simpleTickTimer_ = Rng().Range(0.f, SIMPLE_TICK_INTERVAL);
  visibleSyncTimer_ = Rng().Range(0.f, VISIBLE_SYNC_INTERVAL);
}

void RigidWoodPhysicsOptimizer::ClearData() {
  SetSimpleMode(false);
  canOptimize_ = false;
  currentRiverShape_ = nullptr;
  // Cleared after SetSimpleMode, which may just have started it.
  restoreCollisionTimer_ = 0;
}

void RigidWoodPhysicsOptimizer::Tick(float deltaTime) {
  if (!canOptimize_) return;
  if (isSimpleMode_) {
    TickSimpleDrift(deltaTime);
  } else {
    TickRestoreCollision(deltaTime);
  }
  if (!canOptimize_) return;  // The drift has ended the log's life.

  viewCheckTimer_ -= deltaTime;
  if (viewCheckTimer_ > 0) return;
  viewCheckTimer_ = VIEW_CHECK_INTERVAL;
  SyncTransformInPreView();
  SetSimpleMode(!ShouldUseFullPhysics());
}

bool RigidWoodPhysicsOptimizer::IsInViewRange(Vec2 xRange, Vec2 yRange) const {
  return CameraViewMgr::Instance().IsWorldPointInView(owner_->CurrentPosition(), xRange, yRange);
}

bool RigidWoodPhysicsOptimizer::ShouldUseFullPhysics() const {
  // The gap between the ranges prevents flicker. A log at viewport x = 1.6 stays in whichever mode
  // it has: full physics ends beyond 1.75, and simple mode ends only within 1.45.
  return isSimpleMode_ ? IsInViewRange(FULL_PHYSICS_ENTER_X_RANGE, FULL_PHYSICS_ENTER_Y_RANGE)
                       : IsInViewRange(FULL_PHYSICS_EXIT_X_RANGE, FULL_PHYSICS_EXIT_Y_RANGE);
}

void RigidWoodPhysicsOptimizer::SyncTransformInPreView() {
  if (isSimpleMode_ && IsInViewRange(PRE_SYNC_X_RANGE, PRE_SYNC_Y_RANGE)) {
    GetNode().SetPosition(virtualPosition_);
  }
}

void RigidWoodPhysicsOptimizer::SetSimpleMode(bool useSimpleMode) {
  // Entering twice would overwrite the virtual position with the lagging node's and remember the
  // collider as off.
  if (std::exchange(isSimpleMode_, useSimpleMode) == useSimpleMode) return;
  owner_->SetEnabled(!useSimpleMode);
  rb_->isKinematic = useSimpleMode;
  rb_->useGravity = rb_->detectCollisions = !useSimpleMode;
  if (useSimpleMode) {
    EnterSimpleMode();
  } else {
    LeaveSimpleMode();
  }
}

void RigidWoodPhysicsOptimizer::EnterSimpleMode() {
  virtualPosition_ = GetNode().Position();
  pilePlace_.Enter(virtualPosition_.z);
  // Read before the collider is switched off, since LeaveSimpleMode brings it back only for a log
  // that had it on.
  lastColliderEnabled_ = woodCollider_->Enabled();
  woodCollider_->SetEnabled(false);
  rb_->Sleep();
}

void RigidWoodPhysicsOptimizer::LeaveSimpleMode() {
  pilePlace_.Release();
  GetNode().SetPosition(virtualPosition_);
  restoreCollisionTimer_ = lastColliderEnabled_ ? RESTORE_COLLISION_DELAY : 0;
  rb_->WakeUp();
  rb_->SetVelocity(kForward * simpleDriftSpeed * SIMPLE_TICK_INTERVAL);
}

void RigidWoodPhysicsOptimizer::TickRestoreCollision(float deltaTime) {
  if (restoreCollisionTimer_ <= 0) return;
  restoreCollisionTimer_ -= deltaTime;
  if (restoreCollisionTimer_ <= 0) woodCollider_->SetEnabled(true);
}

void RigidWoodPhysicsOptimizer::TickSimpleDrift(float deltaTime) {
  simpleTickTimer_ += deltaTime;
  if (simpleTickTimer_ < SIMPLE_TICK_INTERVAL) return;
  // The whole time gathered is spent, so an overshoot is not lost: 0.36 seconds at the default
  // speed move the log 0.72.
  const float seconds = std::exchange(simpleTickTimer_, 0);
  virtualPosition_ = Drifted(seconds);

  TickVisibleTransformSync(seconds);
  // Comes last, because it may end the log and reach ClearData of this object through the owner.
  owner_->TickSimpleMode(seconds);
}

void RigidWoodPhysicsOptimizer::TickVisibleTransformSync(float seconds) {
  if (!TickTimer(visibleSyncTimer_, VISIBLE_SYNC_INTERVAL, seconds)) return;
  GetNode().SetPosition(virtualPosition_);
}

Vec3 RigidWoodPhysicsOptimizer::Drifted(float seconds) {
  const RiverColliderShapeCacheMono* river = GetCurrentRiverShape();
  const Vec3 ahead = virtualPosition_ + kForward * simpleDriftSpeed * seconds;
  // With no river shape the log drifts straight on at its floating height.
  return river ? ClampSimplePositionInRiver(*river, ahead) : WithY(ahead, owner_->targetCenterY);
}

const RiverColliderShapeCacheMono* RigidWoodPhysicsOptimizer::GetCurrentRiverShape() {
  const RiverColliderShapeCacheMono* last = currentRiverShape_;
  // The last shape serves as long as it contains the log, which saves the search for the nearest.
  if (last && last->IsValidRiverShape() && last->ContainsWorldPoint(virtualPosition_)) return last;
  return currentRiverShape_ = RiverColliderShapeCacheMono::FindNearest(virtualPosition_);
}

Vec2 RigidWoodPhysicsOptimizer::GetPileLocalPoint(const RiverColliderShapeCacheMono& river,
                                                  float localZ) const {
  const Rect box = river.GetLocalBounds();
  const float z = Clamp(localZ, box.min.y, box.max.y);
  // Where the shape yields no banks at this z, the full width of its bounds stands in. A share of
  // 0.25 between banks at -4 and 4 gives x = -2.
  const Vec2 banks = river.TryGetLocalXRangeAtZFast(z).value_or(Vec2(box.min.x, box.max.x));
  return {Lerp(banks[0], banks[1], pilePlace_.ShareAcross()), z};
}

Vec3 RigidWoodPhysicsOptimizer::ClampSimplePositionInRiver(const RiverColliderShapeCacheMono& river,
                                                           Vec3 position) {
  // Read before the move is tried, so it tells whether the log was waiting until now.
  const bool wasWaiting = pilePlace_.IsWaiting();
  const std::optional<float> pileZ = pilePlace_.TryMoveToPileZone(position.z);
  // Without a place in the pile the log stays where it is.
  if (!pileZ) return virtualPosition_;
  if (wasWaiting) position.z = *pileZ;

  if (position.z <= RiverPilePlace::PILE_ZONE_START_Z) {
    return river.TryEvaluateWorldPointFast(position)->closest;
  }
  const Vec2 local = river.WorldToLocalPointXZ(position);
  // In local points, y holds the position along the river.
  const float localZ = river.WorldToLocalPointXZ({position.x, position.y, *pileZ}).y;
  const Vec2 toSlot = GetPileLocalPoint(river, localZ) - local;
  // One step covers at most 2.8 * 0.35 = 0.98 units. A slot 4.9 away scales the way by 0.2, while
  // a nearer one is reached at once, which also avoids dividing by a zero distance.
  constexpr float kLongestStep = PILE_MOVE_SPEED * SIMPLE_TICK_INTERVAL;
  const float distance = glm::length(toSlot);
  return river.GetWorldPoint(local +
                             toSlot * (distance > kLongestStep ? kLongestStep / distance : 1));
}

}  // namespace millrace
