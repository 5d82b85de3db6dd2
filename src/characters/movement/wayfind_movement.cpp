/*
 * Drives a character's path agent from a path request to the end of the walk. Starting a move
 * first stops the old one and then asks for a path; the agent stays switched off until
 * OnPathComplete accepts the answer and hands it over. UpdateWayfindMove then reports either a
 * path that fails its check or an arrival to the core, which ends the move. The agent's canMove
 * flag tells whether a path has been taken up, and both the repeated check and Hold depend on it.
 */
#include "characters/movement/wayfind_movement.h"

#include "characters/character_view.h"
#include "characters/movement/character_move_component.h"
#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "engine/math/random.h"
#include "engine/nav/local_avoidance.h"
#include "engine/nav/path_agent.h"
#include "engine/nav/path_requester.h"

namespace millrace {
namespace {

constexpr float kRepathInterval = 0.5f;
constexpr float kPathEndTolerance = 0.051f;
constexpr float kArrivalSlack = 1.1f;  // Times the agent's own distance for that.
constexpr int kMaxNeighbours = 10;

std::string ToText(Vec3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

bool CheckPath(const NavPath& path) {
  if (path.error || path.points.empty()) return false;
  // A path can come back without an error and still stop short. An end 0.04 from the requested one
  // passes, while one 0.2 away is logged and refused.
  const float shortBy = Distance(path.points.back(), path.requestedEnd);
  if (shortBy <= kPathEndTolerance) return true;
  Log::Warning("路径不完整，lastPoint: {0}, target: {1}, distance: {2}", ToText(path.points.back()),
               ToText(path.requestedEnd), shortBy);
  return false;
}

}  // namespace

WayfindMovement::WayfindMovement(CharacterMoveComponent& core)
    : core_(core),
      pathRequester_(core.View().ItemGO->GetOrAdd<PathRequester>()),
      agent_(core.View().ItemGO->GetOrAdd<PathAgent>()),
      avoidanceController_(core.View().ItemGO->Get<LocalAvoidance>()) {
  if (avoidanceController_) avoidanceController_->maxNeighbours = kMaxNeighbours;
  RefreshSpeed();
}

void WayfindMovement::StartWayfindMove() {
  StopWayfindMove();
  if (avoidanceController_) avoidanceController_->SetEnabled(false);
  // Has to follow StopWayfindMove, which sets the priority to 1. A random value makes it unlikely
  // that two walkers who meet are equal, so one of them gives way.
  SetWayfindProfit(Rng().Range(0.2f, 0.8f));
  pathRequester_->Request(core_.View().Trans->Position(), core_.TargetPosition(),
                          Guard(&core_, [this](const NavPath& path) { OnPathComplete(path); }));
  repathTimer_ = 0;
}

void WayfindMovement::OnPathComplete(const NavPath& path) {
  if (!CheckPath(path)) return core_.OnMovePathError();
  agent_->SetEnabled(true);
  agent_->canMove = true;
  agent_->SetPath(path);
  core_.SetWalking(true);
  if (avoidanceController_) avoidanceController_->SetEnabled(true);
}

void WayfindMovement::UpdateWayfindMove() {
  if (!UpdateRepathCheck()) return core_.OnMovePathError();
  // This test also runs while the path is still awaited, so a character that is near enough
  // arrives without walking. With an agent distance of 0.5 it counts as there below 0.55.
  const float remaining = Distance(core_.View().Trans->Position(), core_.TargetPosition());
  if (agent_->ReachedDestination() || remaining < kArrivalSlack * agent_->endReachedDistance) {
    core_.OnMoveComplete();
  }
}

bool WayfindMovement::UpdateRepathCheck() {
  // Until a path has been taken up there is nothing to judge, and the last path may belong to an
  // earlier move. No new path is requested here: the latest answer is checked again.
  if (pathRequester_->IsBusy() || !agent_->canMove) return true;
  if (!TickTimer(repathTimer_, kRepathInterval)) return true;
  return CheckPath(pathRequester_->LastPath());
}

void WayfindMovement::StopWayfindMove() {
  if (!agent_) return;
  pathRequester_->Cancel();
  agent_->canMove = false;
  agent_->SetEnabled(false);
  // Those who walk step round one who stands.
  SetWayfindProfit(1);
}

const PathAgent& WayfindMovement::Agent() const { return *agent_; }

bool WayfindMovement::Hold(Vec3 drift) {
  if (!agent_->canMove || !agent_->HasPath()) return false;
  agent_->Hold(drift);
  return true;
}

void WayfindMovement::RefreshSpeed() {
  if (agent_) agent_->maxSpeed = core_.GetCurrentSpeed();
}

void WayfindMovement::SetWayfindReachDistance(float distance) {
  agent_->endReachedDistance = distance;
}

void WayfindMovement::SetWayfindProfit(float profit) {
  if (avoidanceController_) avoidanceController_->priority = profit;
}

void WayfindMovement::ResetTargetPosition(Vec3 position) { agent_->destination = position; }

bool WayfindMovement::CheckPathByWayfind(Vec3 targetPos) const {
  constexpr float kReach = 1;
  const NavPath path = NavMesh::FindPath(core_.View().Trans->Position(), targetPos);
  return !path.error && !path.points.empty() && Distance(path.points.back(), targetPos) <= kReach;
}

}  // namespace millrace
