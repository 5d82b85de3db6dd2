#pragma once

#include <string>

#include "foundation/view/view_base.h"

namespace millrace {

class QueuePath;

// A log on a QueuePath. Distances are measured from the head of the path.
class QueuePathMember final : public ViewBase {
 public:
  QueuePathMember(Node* itemGO, float occSize, std::string tempKey)
      : ViewBase(itemGO), occSize(occSize), tempKey(std::move(tempKey)) {}

  // Slides toward its resting place.
  void Update(const QueuePath& path, float dt);
  bool IsArrivedTarget() const;
  // Destroys the log.
  void ClearData() override;

  float moveSpeed = 3;
  float CurrentDistance = 0;
  float TargetDistance = 0;
  const float occSize;        // The length of path that it takes up.
  const std::string tempKey;  // Its kind of wood.
};

}  // namespace millrace
