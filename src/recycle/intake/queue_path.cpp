/*
 * Keeps a row of logs on a polyline whose points are stored from the head back to the entry, so a
 * distance of 0 is the head. TryAdd puts a member at the entry, RefreshTargets gives it a resting
 * place behind those ahead, and Update slides it there. The order of members_ is the order of
 * arrival, and Remove keeps it while closing the gap.
 */
#include "recycle/intake/queue_path.h"

namespace millrace {
namespace {

constexpr float kTiny = 0.0001f;

}  // namespace

QueuePath::QueuePath(std::vector<Vec3> path, bool alignRotationToPath)
    : fromHead_({path.rbegin(), path.rend()}), alignRotationToPath_(alignRotationToPath) {
  const std::vector<Vec3>& points = fromHead_.Points();
  float distance = 0;
  // endDistance is the running length: legs of 2 and 3 from the head give 2 and 5, so a distance
  // of 4 gets the second leg's rotation. Two points that coincide have no direction, hence kRight.
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec3 towardEntry = points[i] - points[i - 1];
    const float length = Length(towardEntry);
    distance += length;
    segments_.push_back(
        {distance, GetStableRotationFromDirection(length < kTiny ? kRight : towardEntry)});
  }
}

bool QueuePath::CanAddNewMember(float size) const {
  float taken = size;
  for (const auto& member : members_) taken += member->occSize;
  if (taken > fromHead_.Length()) return false;
  if (IsEmpty()) return true;
  const Vec3 newest = GetPointAlongPath(members_.back()->CurrentDistance);
  return DistanceAlongPath(newest, fromHead_.Points().back()) >= members_.front()->occSize;
}

bool QueuePath::TryAdd(std::unique_ptr<QueuePathMember> member) {
  if (!CanAddNewMember(member->occSize)) {
    member->ClearData();
    return false;
  }
  member->CurrentDistance = fromHead_.Length();
  members_.push_back(std::move(member));
  RefreshTargets();
  return true;
}

void QueuePath::Remove(const QueuePathMember* member) {
  const auto found = std::ranges::find(members_, member, &std::unique_ptr<QueuePathMember>::get);
  if (found == members_.end()) return;
  (*found)->ClearData();
  // Erasing deletes the member, so the caller's pointer dangles from here on.
  members_.erase(found);
  RefreshTargets();
}

QueuePathMember* QueuePath::GetFirstMember() const {
  QueuePathMember* first = GetFirstQueuedMember();
  return first && first->IsArrivedTarget() ? first : nullptr;
}

QueuePathMember* QueuePath::GetFirstQueuedMember() const {
  return IsEmpty() ? nullptr : members_.front().get();
}

void QueuePath::Update(float dt) {
  for (const auto& member : members_) member->Update(*this, dt);
}

void QueuePath::ClearData() {
  for (const auto& member : members_) member->ClearData();
  members_.clear();
}

Quat QueuePath::GetRotationAlongPath(float distance) const {
  for (const Segment& segment : segments_) {
    if (distance <= segment.endDistance) return segment.rotation;
  }
  return segments_.empty() ? kNoRotation : segments_.back().rotation;
}

Quat QueuePath::GetStableRotationFromDirection(Vec3 direction) {
  direction = Normalized(direction);
  if (direction == kZero) return kNoRotation;
  Vec3 across = glm::cross(kUp, direction);
  // For a nearly vertical direction the cross product with kUp almost vanishes, so kForward gives
  // the sideways axis instead.
  if (SqrLength(across) <= kTiny) across = glm::cross(kForward, direction);
  across = Normalized(across);
  return LookRotation(across, Normalized(glm::cross(direction, across)));
}

void QueuePath::RefreshTargets() {
  float ahead = 0;
  // The target is the middle of the stretch that a log takes up: sizes 1 and 0.5 give targets 0.5
  // and 1.25.
  for (const auto& member : members_) {
    member->TargetDistance = ahead + member->occSize / 2;
    ahead += member->occSize;
  }
}

}  // namespace millrace
