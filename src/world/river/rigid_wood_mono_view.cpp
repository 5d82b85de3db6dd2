/*
 * Runs one log from its throw to its removal. ThrowTo gives it a ballistic start, and FixedUpdate
 * waits out a short grace time before buoyancy and current act on it. Contact with the water turns
 * the collider on and pays the coin, which in turn lets the optimizer take the log over. While the
 * optimizer has this component switched off, TickSimpleMode does the ageing, and both ways end in
 * CheckAutoDestroy.
 */
#include "world/river/rigid_wood_mono_view.h"

#include "economy/factory/factory_info.h"
#include "economy/factory/factory_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/resources/fields.h"
#include "ui/effects/show_tip_mgr.h"
#include "world/river/factory_drop_in_river_proxy.h"
#include "world/river/rigid_wood_physics_optimizer.h"

namespace millrace {
namespace {

constexpr float kGravity = Physics::kGravity.y;

// A log meets the water when it sinks below the banks, but not in the first moments of its throw.
constexpr float kContactY = -0.25f;
constexpr float kEarliestContact = 0.2f;
// Beyond these it has left the world.
constexpr float kEndZ = 50;
constexpr float kBottomY = -10;
// Of the text that shows what it has paid.
constexpr float kTextHeight = 3;

}  // namespace

const RegisterComponent<RigidWoodMonoView> kRigidWoodMonoView;

void RigidWoodMonoView::Describe(Fields& field) {
  field("woodHeight", woodHeight);
  field("targetCenterY", targetCenterY);
  field("noBuoyancyCenterY", noBuoyancyCenterY);
  field("dampingFactor", dampingFactor);
  field("springStrength", springStrength);
  field("waterFlowForce", waterFlowForce);
  field("lowDynamicFriction", lowDynamicFriction);
}

void RigidWoodMonoView::Awake() {
  Node& node = GetNode();
  rb_ = node.GetOrAdd<Rigidbody>();
  rb_->mass = 1;
  col_ = node.GetOrAdd<CapsuleCollider>();
  col_->SetEnabled(false);
  col_->friction = lowDynamicFriction;
  physicsOptimizer_ = node.GetOrAdd<RigidWoodPhysicsOptimizer>();
  physicsOptimizer_->Init(*this, *rb_, *col_);
}

void RigidWoodMonoView::InitManager(FactoryDropInRiverProxy* owner) {
  factoryDropInRiverProxy_ = owner;
}

void RigidWoodMonoView::SetData(float autoDestroyTime, float colSize) {
  GetNode().SetActive(true);
  physicsOptimizer_->SetData();
  rb_->WakeUp();
  liveTime_ = shortLifetimeCheckTime_ = 0;
  autoDestroyTime_ = autoDestroyTime;
  col_->height = colSize;
}

void RigidWoodMonoView::ThrowTo(Vec3 targetPos, float forceMultiplier, float upwardStrength,
                                double woodGainValue) {
  activeWoodGainValue_ = woodGainValue;
  // Bodies are reused, so the former thrower is forgotten here; a new one has to be set after this
  // call.
  thrower = nullptr;
  const Vec3 way = WithY(targetPos, std::min(targetPos.y, targetCenterY)) - GetNode().Position();
  // Flight time follows from the flat distance: 3.6 units at a multiplier of 3 take 3.6 / 6 = 0.6
  // seconds. The inner 1 keeps a zero multiplier from dividing by zero.
  const float seconds = Clamp(Length(Flat(way)) / std::max(2 * forceMultiplier, 1.f), 0.35f, 0.85f);
  ignoreWaterForceTime_ = Clamp(0.65f * seconds, 0.15f, 0.55f);
  // Solves way.y = v * t + g * t * t / 2 for v. A level throw of 0.6 seconds under a gravity of
  // -10 would need 3; an `upwardStrength` of 5 then wins below, and the log flies higher and
  // farther than the target.
  const float upward = (way.y - 0.5f * kGravity * seconds * seconds) / seconds;
  rb_->SetVelocity(WithY(way / seconds, std::max(upwardStrength, upward)));
}

void RigidWoodMonoView::ClearData() {
  GetNode().SetActive(false);
  activeWoodGainValue_ = 0;
  // This may leave simple mode, which wakes the body, so the collider and the body are switched
  // off after it.
  physicsOptimizer_->ClearData();
  col_->SetEnabled(false);
  rb_->Sleep();
}

void RigidWoodMonoView::FixedUpdate() {
  const float y = GetNode().Position().y;
  if (y < kContactY && !col_->Enabled() && liveTime_ > kEarliestContact) OnWaterContact();

  // The spring also pulls down on a log above `targetCenterY`, so without this wait it would bend
  // the throw.
  if (ignoreWaterForceTime_ > 0) {
    ignoreWaterForceTime_ -= FrameTime::kPhysicsStep;
  } else {
    TryAllowPhysicsOptimize(y);
    ApplyBuoyancyOptimized(y);
    ApplyWaterFlow(y);
  }
  // Comes last, because it may take the log out of the river or destroy it.
  CheckAutoDestroy();
}

void RigidWoodMonoView::Update() { TickLifetime(FrameTime::Delta()); }

// A log may spin and roll, but never stands on end.
void RigidWoodMonoView::LateUpdate() {
  const Vec3 euler = GetNode().EulerAngles();
  GetNode().SetEulerAngles({0, euler.y, euler.z});
}

void RigidWoodMonoView::OnWaterContact() {
  col_->SetEnabled(true);
  // Zeroed as it is read, so a later contact pays nothing.
  const double gain = std::exchange(activeWoodGainValue_, 0);
  FactoryInfo* factory = gain > 0 ? FactoryMgr::Instance().GetCurrentFactory() : nullptr;
  if (!factory) return;
  factory->AddCoin(gain);
  ShowTipMgr::Instance().ShowGain(GetNode().Position() + kUp * kTextHeight, gain, thrower);
}

void RigidWoodMonoView::TryAllowPhysicsOptimize(float y) {
  // An enabled collider shows that the water contact has happened. Were the log switched off
  // before that, its coin would stay unpaid.
  if (col_->Enabled() && y <= noBuoyancyCenterY) physicsOptimizer_->AllowOptimizeAfterEnterRiver();
}

void RigidWoodMonoView::ApplyBuoyancyOptimized(float y) {
  // With the default fields this runs from 0 at y = -1.8 to 1 at -2.4. Halfway, at -2.1, the lift
  // equals the weight; with the spring pulling toward -2.25, the log comes to rest between those
  // two heights.
  const float submerged = InverseLerp(noBuoyancyCenterY, targetCenterY - woodHeight / 2, y);
  const float lift = submerged * -2 * kGravity * rb_->mass;
  const float spring = (targetCenterY - y) * springStrength - rb_->Velocity().y * dampingFactor;
  rb_->AddForce(kUp * (lift + spring));
}

void RigidWoodMonoView::ApplyWaterFlow(float y) {
  if (y >= targetCenterY + woodHeight / 2) return;
  rb_->AddForce(kForward * waterFlowForce * WATER_FLOW_FORCE_MUL, ForceMode::Acceleration);
}

void RigidWoodMonoView::TickSimpleMode(float deltaTime) {
  if (!GetNode().ActiveSelf()) return;
  TickLifetime(deltaTime);
  CheckAutoDestroy();
}

void RigidWoodMonoView::TickPhysicsOptimizer(float deltaTime) {
  physicsOptimizer_->Tick(deltaTime);
}

void RigidWoodMonoView::TickLifetime(float deltaTime) {
  liveTime_ += deltaTime;
  CheckShortLifetimeByPosition(deltaTime);
}

void RigidWoodMonoView::CheckShortLifetimeByPosition(float deltaTime) {
  if (!TickTimer(shortLifetimeCheckTime_, SHORT_LIFETIME_CHECK_INTERVAL, deltaTime)) return;
  if (CurrentPosition().z > SHORT_LIFETIME_Z) {
    // A log aged 30 seconds when found beyond the line now ends at 50. The check a second later
    // would give 51, but the minimum keeps 50, so the end is never put off.
    autoDestroyTime_ = std::min(autoDestroyTime_, liveTime_ + SHORT_LIFETIME_REMAIN_TIME);
  }
}

void RigidWoodMonoView::CheckAutoDestroy() {
  const Vec3 position = CurrentPosition();
  if (position.z <= kEndZ && position.y >= kBottomY && liveTime_ <= autoDestroyTime_) return;
  if (factoryDropInRiverProxy_) return factoryDropInRiverProxy_->ClearWood(this);
  ClearData();
  GetNode().Destroy();
}

std::string_view RigidWoodMonoView::GetWoodKey() const {
  // The ending is cut off so that the key equals the model name passed to CreateNewWood; otherwise
  // idle logs would be filed under a key that TakeIdleWood does not ask for.
  constexpr std::string_view kCloneEnding = "(Clone)";
  std::string_view name = woodGO ? std::string_view(woodGO->Name()) : "";
  if (name.ends_with(kCloneEnding)) name.remove_suffix(kCloneEnding.size());
  return name;
}

bool RigidWoodMonoView::IsSceneLimitProtectedWood() const {
  const std::string_view key = GetWoodKey();
  return key == "wood_0" || key == "wood_1";
}

Vec3 RigidWoodMonoView::CurrentPosition() const {
  return physicsOptimizer_->IsSimpleMode() ? physicsOptimizer_->VirtualPosition()
                                           : GetNode().Position();
}

}  // namespace millrace
