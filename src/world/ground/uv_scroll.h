#pragma once

#include "engine/scene/component.h"

namespace millrace {

class Model;

// Keeps the pattern of its node's model moving: running water, a belt that never stops.
class UVscroll : public Component {
 public:
  void Describe(Fields& field) override;

  // Units a second, across and along.
  float scrollSpeedX = 0.5f;
  float scrollSpeedY = 0.5f;

 private:
  void Start() override;
  void Update() override;

  Handle<Model> rend_;
};

}  // namespace millrace
