#pragma once

#include <optional>

#include "engine/math/random.h"
#include "engine/render/bake/geometry.h"

namespace millrace {

class Fields;

// The fields of a model's part that change the surface of whatever faces it has.
class Paint {
 public:
  void Describe(Fields& field);

  // The first works in the part's own space, the second once it has been put in place. Both repeat
  // their result for the same `copy`, a number that tells the parts of one model apart.
  void ApplyBeforePlacing(Geometry& geometry, int copy) const;
  void ApplyInPlace(Geometry& geometry, int copy) const;

 private:
  void Roughen(Geometry& geometry, int copy) const;
  void Fade(Geometry& geometry) const;
  std::uint64_t Seed(int copy) const;

  std::optional<Color> top_;
  std::optional<Color> fade_;
  Color tint_;
  float shade_ = 0;
  float vary_ = 0;
  Vec3 rough_ = kZero;
  int seed_ = 0;
  std::optional<float> glow_;
  std::optional<Material> material_;
  std::optional<bool> shadow_;
  bool bottom_ = true;
};

}  // namespace millrace
