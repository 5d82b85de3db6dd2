#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

class PathAgent;
class Rigidbody;

// Sets the engine's showcase in motion with no help from the game: a crate bobs on a tween, an
// axe's animation event throws chips, a log floats in the pond, a walker goes to and fro round it,
// and each button drops the log in anew.
class EngineDemo : public Component {
 private:
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  void OnChop();
  void DropLog();

  Handle<Rigidbody> log_;
  Handle<PathAgent> walker_;
  Vec3 logStart_ = kZero;
  float waterLevel_ = 0;
  Vec3 otherEnd_ = kZero;
  int chops_ = 0;
};

}  // namespace millrace
