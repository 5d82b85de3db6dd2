/*
 * Slides an item toward its target at a steady speed and adds up the way it has gone, which
 * QueueLine reads before it admits another.
 */
#include "floors/robots/queue_member.h"

namespace millrace {
namespace {

constexpr float kArrivalDistance = 0.01f;

}  // namespace

void QueueMember::Update(float dt) {
  if (!targetPos_) return;
  const Vec3 from = Trans->Position();
  const Vec3 to = MoveTowards(from, *targetPos_, moveSpeed * dt);
  Trans->SetPosition(to);
  // Sums over successive targets, so moving up counts too.
  movedDistance_ += Distance(from, to);
}

bool QueueMember::IsArrivedTarget() const {
  return targetPos_ && Distance(Trans->Position(), *targetPos_) < kArrivalDistance;
}

void QueueMember::ClearData() {
  targetPos_.reset();
  movedDistance_ = 0;
  if (ItemGO) ItemGO->Destroy();
}

}  // namespace millrace
