#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Makes the PathAgent on its node step round others that have this component. It only ever bends a
// course and never holds anyone up, so a crowd cannot jam.
class LocalAvoidance : public Component {
 public:
  // The sideways part to add to the unit `heading` of a walker of that radius; at most 1 long.
  Vec3 Sidestep(Vec3 heading, float radius);
  // How many it looked at for the last sidestep.
  int NeighbourCount() const { return neighbourCount_; }

  void Describe(Fields& field) override;

  float priority = 0.5f;  // 0..1. Of two that meet, the lower gives more of the way.
  int maxNeighbours = 10;

 private:
  void OnEnable() override;
  void OnDisable() override;

  int neighbourCount_ = 0;
};

}  // namespace millrace
