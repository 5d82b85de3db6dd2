/*
 * Changes the colour, finish and roughness of faces that already exist. ApplyBeforePlacing works
 * by the part's own coordinates, and ApplyInPlace by the directions the faces have once placed.
 * Chance comes only from the seed, the copy number and, for roughness, a corner's place, so a
 * result can be repeated.
 */
#include "engine/render/bake/paint.h"

#include "engine/resources/fields.h"

namespace millrace {
namespace {

// The y of a normal above which a face looks up, and below which it looks down.
constexpr float kLooksUp = 0.55f;
constexpr float kLooksDown = -0.9f;
constexpr float kFlat = 1e-4f;

// The same for all corners that meet in one place, so that a roughened surface stays closed.
std::uint64_t HashPlace(Vec3 position, std::uint64_t seed) {
  // Cells are 0.005 wide: 0.5 becomes 100.37 and falls in cell 100, where a bare 100 could slip to
  // 99 by rounding.
  for (int axis = 0; axis < 3; ++axis) {
    // The odd offset keeps round numbers away from the edges of the cells.
    const int cell = FloorToInt(position[axis] * 200 + 0.3719f);
    seed = Random(seed ^ static_cast<std::uint32_t>(cell)).NextBits();
  }
  return seed;
}

}  // namespace

void Paint::Describe(Fields& field) {
  field("top", top_);
  field("fade", fade_);
  field("tint", tint_);
  field("shade", shade_);
  field("vary", vary_);
  field("rough", rough_);
  field("seed", seed_);
  field("glow", glow_);
  field("material", material_);
  field("shadow", shadow_);
  field("bottom", bottom_);
}

std::uint64_t Paint::Seed(int copy) const {
  // The seed fills the upper half and the copy the lower, so seed 1 with copy 2 differs from seed
  // 2 with copy 1.
  return Random(static_cast<std::uint64_t>(seed_) << 32 | static_cast<std::uint32_t>(copy))
      .NextBits();
}

void Paint::ApplyBeforePlacing(Geometry& geometry, int copy) const {
  if (fade_) Fade(geometry);
  if (rough_ != kZero) Roughen(geometry, copy);
}

void Paint::Roughen(Geometry& geometry, int copy) const {
  // A face with more than three corners would not stay flat once they move separately.
  geometry.Triangulate();
  for (Geometry::Corner& corner : geometry.corners) {
    corner.position += Random(HashPlace(corner.position, Seed(copy))).InsideUnitSphere() * rough_;
  }
}

void Paint::Fade(Geometry& geometry) const {
  const Bounds bounds = geometry.GetBounds();
  const bool flat = bounds.Size().y < kFlat;
  const auto depth = [flat](const Geometry::Corner& corner) {
    return flat ? Length(Flat(corner.position)) : -corner.position.y;
  };
  // minmax needs at least one corner.
  if (geometry.corners.empty()) return;
  const auto [least, most] = std::ranges::minmax(geometry.corners, {}, depth);
  // Heights of 2, 1 and 0 have depths of -2, -1 and 0, and take 0, 0.5 and 1 of `fade_`.
  for (Geometry::Corner& corner : geometry.corners) {
    corner.color =
        Lerp(corner.color, *fade_, InverseLerp(depth(least), depth(most), depth(corner)));
  }
}

void Paint::ApplyInPlace(Geometry& geometry, int copy) const {
  if (!bottom_) geometry.DropFacesBelow(kLooksDown);
  Random random(Seed(copy));
  // Drawn even when `vary_` is 0, so that changing it leaves the random shades of the faces as
  // they were.
  const float copyBrightness = 1 + vary_ * random.Range(-1.f, 1.f);
  float faceBrightness = 1;
  for (Geometry::Face& face : geometry.faces) {
    if (!face.continuesPrevious) faceBrightness = 1 + shade_ * random.Range(-1.f, 1.f);
    face.brightness *= copyBrightness * faceBrightness;
    face.glow = glow_.value_or(face.glow);
    face.finish = {material_.value_or(face.finish.material),
                   shadow_.value_or(face.finish.castsShadow)};
    const bool topped = top_ && geometry.NormalOf(face).y > kLooksUp;
    for (Geometry::Corner& corner : geometry.CornersOf(face)) {
      corner.color = (topped ? *top_ : corner.color) * tint_;
    }
  }
}

}  // namespace millrace
