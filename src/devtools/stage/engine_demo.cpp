/*
 * Runs a showcase scene out of the child nodes that Start looks up by name. Start sets the crate's
 * endless tween going, hooks up the chopper's event and the buttons, and sends the walker off.
 * After that FixedUpdate floats the log, Update turns the walker round at each end, and OnChop and
 * DropLog answer events.
 */
#include "devtools/stage/engine_demo.h"

#include "engine/anim/animator.h"
#include "engine/core/format.h"
#include "engine/nav/path_agent.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tweens.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/graphics/text.h"

namespace millrace {
namespace {

constexpr float kBobHeight = 1.5f;
constexpr float kBobSeconds = 1;
// Lift grows with depth, so the log settles where it balances gravity: at 9.81 that would be about
// 0.11 below the surface.
constexpr float kLiftPerDepth = 90;  // Acceleration for each unit below the surface.
constexpr float kWaterDrag = 4;

}  // namespace

const RegisterComponent<EngineDemo> kEngineDemo;

void EngineDemo::Start() {
  Node& node = GetNode();
  tween::LocalMove(node.Require("Crate"), Axis::Y, kBobHeight, kBobSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
  node.Require<Animator>("Chopper")->onEvent.Add(this, &EngineDemo::OnChop);

  log_ = node.Require<Rigidbody>("Log");
  logStart_ = log_->GetNode().Position();
  // Read once, so the log doesn't follow water that moves later.
  waterLevel_ = node.Require("Pond/Water")->Position().y;
  for (const auto& button : node.GetAllInChildren<PointerTarget>()) {
    button->onClick.Add(this, &EngineDemo::DropLog);
  }

  NavMesh::Rescan();
  walker_ = node.Require<PathAgent>("Walker");
  // The walker's starting place is the far end of its route. Each arrival swaps it with the
  // destination: first start to goal, then goal to start.
  otherEnd_ = walker_->GetNode().Position();
  walker_->destination = node.Require("Goal")->Position();
  walker_->SearchPath();
}

void EngineDemo::FixedUpdate() {
  if (!log_) return;
  // With the water at 2 and the log at 1.5 the depth is 0.5 and the lift 45. Above the surface the
  // clamp gives 0, as a negative depth would pull the log down.
  const float depth = std::max(waterLevel_ - log_->GetNode().Position().y, 0.f);
  log_->drag = depth > 0 ? kWaterDrag : 0;
  log_->AddForce(kUp * kLiftPerDepth * depth, ForceMode::Acceleration);
}

void EngineDemo::Update() {
  if (!walker_) return;
  walker_->GetNode().GetInChildren<Animator>()->SetFloat("speed", Length(walker_->Velocity()));
  if (!walker_->ReachedDestination()) return;
  std::swap(walker_->destination, otherEnd_);
  walker_->SearchPath();
}

void EngineDemo::OnChop() {
  GetNode().Require<ParticleSystem>("Chopper/Chips")->Play();
  GetNode().Require<Text>("Chopper/Count/Text")->SetText(FormatNumber(++chops_));
}

void EngineDemo::DropLog() {
  log_->GetNode().SetPosition(logStart_);
  // Otherwise the log would start its new fall with the speed it had before.
  log_->SetVelocity(kZero);
}

}  // namespace millrace
