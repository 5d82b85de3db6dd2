#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace millrace {

// The flight of one item to a node that may move meanwhile.
class IFlyAni {
 public:
  virtual ~IFlyAni() = default;

  virtual bool IsInFly() const = 0;
  virtual void Update() = 0;
  virtual Handle<Node> GetItemGO() const = 0;
  virtual Handle<Node> GetTrans() const = 0;
  // Gives the item up without running the arrival callback.
  virtual void ClearData() = 0;
  // `mindPointHeight` lifts the parabola's control point; the item itself rises half as far.
  virtual void FlyToTarget(Node* targetTrans, float initSpeed, float mindPointHeight,
                           bool useParabola, std::optional<Quat> endRotation = {}) = 0;
  // On arrival the item is hidden, then this runs.
  virtual void SetArrivedCallback(Action onArrived) = 0;
  // Arrives where the item is now.
  virtual void ForceArrived() = 0;
};

}  // namespace millrace
