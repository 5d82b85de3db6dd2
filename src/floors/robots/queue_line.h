#pragma once

#include <memory>
#include <vector>

#include "floors/robots/queue_member.h"

namespace millrace {

// A straight queue of items that slide from its start up to its end, `Spacing` apart. It needs no
// limit: once it is full the last member cannot move far enough to let another one in.
class QueueLine {
 public:
  QueueLine(Vec3 start, Vec3 end, float spacing = 0.25f, float minMoveToAdd = 0.4f)
      : StartPos(start), EndPos(end), Spacing(spacing), MinMoveToAllowAdd(minMoveToAdd) {}

  bool CanAddNewMember() const;
  // A member that is refused leaves its item as it is.
  bool TryAdd(std::unique_ptr<QueueMember> member);
  // Destroys the member and its item; the others move up.
  void Remove(QueueMember* member);
  // The head once it has arrived, else null.
  QueueMember* GetFirstMember() const;
  void Update(float dt);
  void ClearData();

  const Vec3 StartPos;
  const Vec3 EndPos;
  const float Spacing;
  const float MinMoveToAllowAdd;

 private:
  void RefreshTargets();

  std::vector<std::unique_ptr<QueueMember>> members_;  // Head first.
};

}  // namespace millrace
