#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// The canvases that windows lie on, from the back to the front.
BOOST_DEFINE_ENUM_CLASS(WindowType, Normal, Modal, Tips, System)
BOOST_DEFINE_ENUM_CLASS(OpenAnimType, None, Position, Scale, Alpha, ScaleAndAlpha, Custom)

// How a window opens and closes. It is authored on the root of the window's template.
class WindowInfo : public Component {
 public:
  void Describe(Fields& field) override;

  WindowType windowType = WindowType::Normal;
  OpenAnimType openAnimType = OpenAnimType::None;
  OpenAnimType closeAnimType = OpenAnimType::None;
  float animTime = 0.3f;
  bool closeOnEmpty = false;  // A tap beside the window closes it.
  bool mask = false;          // What lies under it is dimmed and takes no taps.
  Vec3 defaultPos = kZero;    // Where a Position animation comes from and goes to.
  Vec3 openPos = kZero;
  // Opening a window closes the others of its group, unless that is 0. A change of the game's state
  // closes the groups 0 to 4.
  int group = 0;
};

}  // namespace millrace
