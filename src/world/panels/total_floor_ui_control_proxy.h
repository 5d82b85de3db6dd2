#pragma once

#include "engine/math/math.h"

namespace millrace {

class FactoryView;

// Sees to it that at most one of a factory's floor pads is open, and that a tap elsewhere closes
// it.
class TotalFloorUIControlProxy {
 public:
  static constexpr int kNoFloor = -1;

  explicit TotalFloorUIControlProxy(FactoryView& factoryView) : factoryView_(factoryView) {}

  void Update();
  // Opens the pad of that global floor id, turns the camera to it, and closes all others.
  void SwitchOpenFloorUI(int floorID);

 private:
  FactoryView& factoryView_;
  Vec2 mouseDownPos_{0};
};

}  // namespace millrace
