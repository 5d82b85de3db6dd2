#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace millrace {

class CapsuleCollider;
class FactoryDropInRiverProxy;
class RigidWoodPhysicsOptimizer;
class Rigidbody;

// One log in the river. It is thrown with its collider off, pays its coin when it first meets the
// water, floats on a damped spring, drifts toward +z, and leaves at the river's end or when its
// life runs out. Far from the camera its optimizer switches it off and moves it by hand.
class RigidWoodMonoView : public Component {
 public:
  static constexpr float WATER_FLOW_FORCE_MUL = 2;
  // Beyond this z a log has at most so many seconds left.
  static constexpr float SHORT_LIFETIME_Z = 40;
  static constexpr float SHORT_LIFETIME_REMAIN_TIME = 20;
  static constexpr float SHORT_LIFETIME_CHECK_INTERVAL = 1;

  // Without an owner it destroys itself at the end.
  void InitManager(FactoryDropInRiverProxy* owner);
  // Shows it and begins a life of `autoDestroyTime` seconds; `colSize` is its length.
  void SetData(float autoDestroyTime, float colSize);
  // Aims to land on the target, but leaves with at least `upwardStrength` of upward speed.
  void ThrowTo(Vec3 targetPos, float forceMultiplier, float upwardStrength, double woodGainValue);
  void ClearData();

  // Who threw it since the last ThrowTo, if anyone: the amounts of one thrower's logs add up.
  const void* thrower = nullptr;

  // Ages it while it is switched off.
  void TickSimpleMode(float deltaTime);
  void TickPhysicsOptimizer(float deltaTime);

  // The name of its model; empty without one.
  std::string_view GetWoodKey() const;
  // Whole logs are the last to be pushed out of a crowded river.
  bool IsSceneLimitProtectedWood() const;
  // Its node may lag behind this while it is out of sight.
  Vec3 CurrentPosition() const;
  float RemainingLife() const { return autoDestroyTime_ - liveTime_; }

  void Describe(Fields& field) override;

  Handle<Node> woodGO;  // Its model.
  float woodHeight = 0.3f;
  float targetCenterY = -2.25f;
  float noBuoyancyCenterY = -1.8f;  // Above this the water gives no lift.
  float dampingFactor = 1.2f;
  float springStrength = 25;
  float waterFlowForce = 1;
  float lowDynamicFriction = 0.02f;

 private:
  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;

  void OnWaterContact();
  void ApplyBuoyancyOptimized(float y);
  void ApplyWaterFlow(float y);
  void TryAllowPhysicsOptimize(float y);
  void TickLifetime(float deltaTime);
  void CheckShortLifetimeByPosition(float deltaTime);
  void CheckAutoDestroy();

  Handle<Rigidbody> rb_;
  Handle<CapsuleCollider> col_;
  Handle<RigidWoodPhysicsOptimizer> physicsOptimizer_;
  Handle<FactoryDropInRiverProxy> factoryDropInRiverProxy_;
  double activeWoodGainValue_ = 0;  // Still to be paid.
  float liveTime_ = 0;
  float autoDestroyTime_ = 180;
  float ignoreWaterForceTime_ = 0;
  float shortLifetimeCheckTime_ = 0;
};

}  // namespace millrace
