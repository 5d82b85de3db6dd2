/*
 * Wraps the path agent of a truck's base object, so that callers need not care whether there is
 * one. BeginMove enables and sets up the agent and StopMove disables it, so after a stop a new
 * destination alone does not set the truck going again.
 */
#include "recycle/trucks/factory_recycle_truck_path_module.h"

#include "engine/core/log.h"
#include "engine/nav/local_avoidance.h"
#include "engine/nav/path_agent.h"
#include "engine/nav/path_requester.h"

namespace millrace {

FactoryRecycleTruckPathModule::FactoryRecycleTruckPathModule(const Node& itemGO) {
  // The agent is taken only beside a PathRequester, so one test of agent_ covers both parts.
  if (itemGO.Get<PathRequester>()) agent_ = itemGO.Get<PathAgent>();
  if (const auto avoidance = itemGO.Get<LocalAvoidance>()) avoidance->SetEnabled(false);
}

bool FactoryRecycleTruckPathModule::BeginMove(Vec3 destination, float speed, float radius) {
  if (!agent_) {
    Log::Warning("The truck base 'RecycleTruckBase' must carry a PathRequester and a PathAgent");
    return false;
  }
  agent_->SetEnabled(true);
  agent_->canMove = true;
  agent_->maxSpeed = speed;
  // So high that the truck is at full speed almost at once: 10 units a second takes a
  // ten-thousandth of a second.
  agent_->maxAcceleration = INSTANT_MOVE_ACCELERATION;
  agent_->radius = radius;
  UpdateDestination(destination);
  return true;
}

void FactoryRecycleTruckPathModule::UpdateDestination(Vec3 destination) {
  if (!agent_) return;
  agent_->destination = destination;
  agent_->SearchPath();
}

void FactoryRecycleTruckPathModule::StopMove() {
  if (agent_) agent_->SetEnabled(false);
}

bool FactoryRecycleTruckPathModule::IsPathPending() const {
  return agent_ && agent_->PathPending();
}

bool FactoryRecycleTruckPathModule::HasPath() const { return agent_ && agent_->HasPath(); }

bool FactoryRecycleTruckPathModule::ReachedDestination() const {
  return agent_ && agent_->ReachedDestination();
}

float FactoryRecycleTruckPathModule::AvoidanceRadius() const {
  constexpr float kLeastRadius = 0.5f;
  return agent_ ? std::max(agent_->radius, kLeastRadius) : kLeastRadius;
}

}  // namespace millrace
