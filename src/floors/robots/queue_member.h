#pragma once

#include <optional>

#include "foundation/view/view_base.h"

namespace millrace {

// An item in a QueueLine, sliding toward its place.
class QueueMember : public ViewBase {
 public:
  explicit QueueMember(Node* itemGO) : ViewBase(itemGO) {}

  void SetTarget(Vec3 target) { targetPos_ = target; }
  void Update(float dt);
  bool IsArrivedTarget() const;
  float MovedDistance() const { return movedDistance_; }
  // Destroys the item.
  void ClearData() override;

  float moveSpeed = 3;

 private:
  std::optional<Vec3> targetPos_;
  float movedDistance_ = 0;
};

}  // namespace millrace
