#pragma once

#include "engine/scene/node.h"
#include "world/river/river_pile_place.h"

namespace millrace {

class Collider;
class RigidWoodMonoView;
class Rigidbody;
class RiverColliderShapeCacheMono;

// Takes a floating log out of the physics while it is far from the camera. In that simple mode a
// virtual position drifts downstream a few times a second, stays between the banks and queues in
// the pile at the river's end. The log's proxy ticks it.
class RigidWoodPhysicsOptimizer : public Component {
 public:
  // In seconds. Each log starts at a random phase, which spreads the work over the frames.
  static constexpr float VIEW_CHECK_INTERVAL = 0.35f;
  static constexpr float SIMPLE_TICK_INTERVAL = 0.35f;
  static constexpr float VISIBLE_SYNC_INTERVAL = 0.5f;
  static constexpr float RESTORE_COLLISION_DELAY = 0.35f;
  static constexpr float PILE_MOVE_SPEED = 2.8f;
  // Viewport ranges. A log leaves the physics farther out than it comes back.
  static constexpr Vec2 FULL_PHYSICS_ENTER_X_RANGE{-0.45f, 1.45f};
  static constexpr Vec2 FULL_PHYSICS_ENTER_Y_RANGE{-0.45f, 1.45f};
  static constexpr Vec2 FULL_PHYSICS_EXIT_X_RANGE{-0.75f, 1.75f};
  static constexpr Vec2 FULL_PHYSICS_EXIT_Y_RANGE{-0.75f, 1.75f};
  static constexpr Vec2 PRE_SYNC_X_RANGE{-0.2f, 1.2f};
  static constexpr Vec2 PRE_SYNC_Y_RANGE{-0.2f, 1.2f};

  void Init(RigidWoodMonoView& owner, Rigidbody& rb, Collider& woodCollider);
  // At each throw. The log stays in the physics until AllowOptimizeAfterEnterRiver.
  void SetData();
  // Also gives up its place in the pile.
  void ClearData();
  void AllowOptimizeAfterEnterRiver() { canOptimize_ = true; }
  void Tick(float deltaTime);

  bool IsSimpleMode() const { return isSimpleMode_; }
  Vec3 VirtualPosition() const { return virtualPosition_; }

  void Describe(Fields& field) override;

  float simpleDriftSpeed = 2;

 private:
  bool IsInViewRange(Vec2 xRange, Vec2 yRange) const;
  bool ShouldUseFullPhysics() const;
  void SyncTransformInPreView();
  void SetSimpleMode(bool useSimpleMode);
  void EnterSimpleMode();
  void LeaveSimpleMode();
  void TickRestoreCollision(float deltaTime);
  void TickSimpleDrift(float deltaTime);
  void TickVisibleTransformSync(float seconds);
  Vec3 Drifted(float seconds);
  const RiverColliderShapeCacheMono* GetCurrentRiverShape();
  Vec3 ClampSimplePositionInRiver(const RiverColliderShapeCacheMono& river, Vec3 position);
  // Its slot at that z, which is held to the river's length.
  Vec2 GetPileLocalPoint(const RiverColliderShapeCacheMono& river, float localZ) const;

  Handle<RigidWoodMonoView> owner_;
  Handle<Rigidbody> rb_;
  Handle<Collider> woodCollider_;
  Handle<RiverColliderShapeCacheMono> currentRiverShape_;
  RiverPilePlace pilePlace_;
  Vec3 virtualPosition_ = kZero;
  float viewCheckTimer_ = 0;
  float simpleTickTimer_ = 0;
  float visibleSyncTimer_ = 0;
  float restoreCollisionTimer_ = 0;
  bool isSimpleMode_ = false;
  bool canOptimize_ = false;
  bool lastColliderEnabled_ = false;
};

}  // namespace millrace
