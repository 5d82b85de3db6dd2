#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/math/axis.h"
#include "engine/render/bake/geometry.h"
#include "engine/resources/fields.h"

namespace millrace {

// One of the primitives of docs/models.md: it reads its own fields of a part, and makes its faces
// round the y axis.
class Shape {
 public:
  virtual ~Shape() = default;
  virtual void Describe(Fields& field) = 0;
  virtual void Build(Geometry& out) const = 0;
  // False for a shape whose texture coordinates are left to be projected from above.
  virtual bool HasOwnUv() const { return false; }

  // These are the part's, and are set before Describe.
  Color color;
  std::optional<Axis> axis;
  std::optional<float> beamLength;

 protected:
  static constexpr int kMaxSteps = 256;

  static void DescribeCount(Fields& field, std::string_view name, int& count, int least) {
    field(name, count);
    field.Check(count >= least && count <= kMaxSteps,
                "'" + std::string(name) + "' is out of range");
  }
};

// Each gives null for a key that names none of its shapes.
// box, sphere, prism, plane
std::unique_ptr<Shape> MakeFacetedShape(std::string_view key);
// cylinder, cone, dome, torus, lathe, ring
std::unique_ptr<Shape> MakeTurnedShape(std::string_view key);
// ribbon, tube
std::unique_ptr<Shape> MakeSweptShape(std::string_view key);

// Scales and shifts the top of a shape that is `height` tall and centred, and less of what is
// lower.
inline void TaperAndLean(Geometry& geometry, float height, Vec2 taper, Vec2 lean) {
  for (Geometry::Corner& corner : geometry.corners) {
    Vec3& p = corner.position;
    const float up = InverseLerp(-height / 2, height / 2, p.y);
    const Vec2 moved = Vec2(p.x, p.z) * Lerp(Vec2(1), taper, up) + lean * up;
    p = {moved.x, p.y, moved.y};
  }
}

inline Geometry::Outline Reversed(const Geometry::Outline& outline) {
  return {outline.rbegin(), outline.rend()};
}

}  // namespace millrace
