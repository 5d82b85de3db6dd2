#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace millrace {

// Paints its node's image, and that image's shadow, as usable or as locked.
class BtnColorProxy : public Component {
 public:
  void SetColor(bool canClick);
  void RefreshColor();

  void Describe(Fields& field) override;

  Color colorUse;
  Color colorUseshadow{0, 0, 0, 0.25f};
  Color colorLock;
  Color colorLockShadow{0, 0, 0, 0.25f};
  bool isCanClick = false;
};

}  // namespace millrace
