#pragma once

#include <memory>
#include <vector>

#include "engine/math/polyline.h"
#include "recycle/intake/queue_path_member.h"

namespace millrace {

// A conveyor on which logs slide to the far end, its head, and pack up behind each other there
// until they are taken off. Distances are measured from the head.
class QueuePath {
 public:
  // From the entry to the head. With `alignRotationToPath` the logs lie across it.
  QueuePath(std::vector<Vec3> path, bool alignRotationToPath);

  bool AlignRotationToPath() const { return alignRotationToPath_; }
  bool IsEmpty() const { return members_.empty(); }

  // Whether there is room for it on the whole, and the entry is clear.
  bool CanAddNewMember(float size) const;
  // A member that is refused is cleared.
  bool TryAdd(std::unique_ptr<QueuePathMember> member);
  // Ends the member and its log; those behind it move up.
  void Remove(const QueuePathMember* member);
  // Null until it has come to rest at the head.
  QueuePathMember* GetFirstMember() const;
  // Wherever it is.
  QueuePathMember* GetFirstQueuedMember() const;

  void Update(float dt);
  void ClearData();

  // Beyond the whole length they give the entry.
  Vec3 GetPointAlongPath(float distance) const { return fromHead_.At(distance); }
  Quat GetRotationAlongPath(float distance) const;
  static float DistanceAlongPath(Vec3 a, Vec3 b) { return Distance(a, b); }  // As the crow flies.
  // Looks level, at right angles to the direction.
  static Quat GetStableRotationFromDirection(Vec3 direction);

 private:
  struct Segment {
    float endDistance;
    Quat rotation;
  };

  void RefreshTargets();

  Polyline fromHead_;
  std::vector<Segment> segments_;                          // From the head on.
  std::vector<std::unique_ptr<QueuePathMember>> members_;  // Likewise.
  bool alignRotationToPath_;
};

}  // namespace millrace
