#pragma once

#include "engine/scene/component.h"

namespace millrace {

// Lets one template serve both the green and the winter factories: its node shows only in its own
// season. It is winter below a node with the tag "Snow".
class Seasonal : public Component {
 public:
  void Describe(Fields& field) override;

  bool snow = false;

 private:
  void Awake() override;
};

}  // namespace millrace
