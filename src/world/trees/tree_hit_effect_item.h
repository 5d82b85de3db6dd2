#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace millrace {

class ParticleSystem;

// One pooled effect of a tree being hit or falling, and the time that it has left to play.
class TreeHitEffectItem : public Component {
 public:
  static constexpr int kAllChildren = -1;

  void Init(std::string_view effectName);
  // An effect with one child for each truck shows only the child of that index. Its +z is turned
  // away from the yard, so that trees topple into the forest.
  void Play(Vec3 position, int activeChildIndex, float duration);
  // True when its time is up.
  bool Tick(float deltaTime) { return (hideTime_ -= deltaTime) <= 0; }
  void Stop();

  const std::string& EffectName() const { return effectName_; }

 private:
  void SetActiveChild(int index);

  std::string effectName_;
  std::vector<Handle<ParticleSystem>> particleList_;
  float hideTime_ = 0;
};

}  // namespace millrace
