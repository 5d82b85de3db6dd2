#pragma once

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

class CharacterMoveComponent;
class LocalAvoidance;
class PathAgent;
class PathRequester;
struct NavPath;

// Walks a character along a path over the navigation mesh. It adds a requester and an agent to the
// character's node where the template has none, and uses avoidance only where the template has it.
class WayfindMovement {
 public:
  explicit WayfindMovement(CharacterMoveComponent& core);

  // The walk begins when the path comes back. A path that stops short of the target fails the move.
  void StartWayfindMove();
  void UpdateWayfindMove();
  // The answer to a request that is still open is never looked at.
  void StopWayfindMove();
  // Keeps the character off its path in this frame, standing or drifting (see PathAgent::Hold);
  // false when it has no path to walk yet.
  bool Hold(Vec3 drift);
  // The agent that walks it.
  const PathAgent& Agent() const;

  void RefreshSpeed();
  void SetWayfindReachDistance(float distance);
  // 0..1. Of two characters that meet, the lower gives way.
  void SetWayfindProfit(float profit);
  void ResetTargetPosition(Vec3 position);
  // Whether the character could walk there from where it is.
  bool CheckPathByWayfind(Vec3 targetPos) const;

 private:
  void OnPathComplete(const NavPath& path);
  // False when the path that is being followed no longer holds.
  bool UpdateRepathCheck();

  CharacterMoveComponent& core_;
  Handle<PathRequester> pathRequester_;
  Handle<PathAgent> agent_;
  Handle<LocalAvoidance> avoidanceController_;
  float repathTimer_ = 0;
};

}  // namespace millrace
