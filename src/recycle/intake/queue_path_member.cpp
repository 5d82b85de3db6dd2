/*
 * Slides one log along its path by changing its distance from the head and reading the pose for
 * that distance from the path.
 */
#include "recycle/intake/queue_path_member.h"

#include "recycle/intake/queue_path.h"

namespace millrace {
namespace {

constexpr float kArriveDistance = 0.01f;

}  // namespace

void QueuePathMember::Update(const QueuePath& path, float dt) {
  // Without a node the distance stands still too, so such a log makes no progress toward its
  // target.
  if (!Trans || CurrentDistance == TargetDistance) return;
  CurrentDistance = MoveTowards(CurrentDistance, TargetDistance, moveSpeed * dt);
  Trans->SetPosition(path.GetPointAlongPath(CurrentDistance));
  if (path.AlignRotationToPath()) Trans->SetRotation(path.GetRotationAlongPath(CurrentDistance));
}

bool QueuePathMember::IsArrivedTarget() const {
  return std::abs(CurrentDistance - TargetDistance) < kArriveDistance;
}

void QueuePathMember::ClearData() {
  CurrentDistance = TargetDistance = 0;
  if (ItemGO) ItemGO->Destroy();
}

}  // namespace millrace
