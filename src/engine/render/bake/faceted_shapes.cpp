/*
 * Makes the flat-sided primitives. MakeFacetedShape picks a class by its key, and Describe then
 * has to run before Build, because it reads and checks the numbers that Build relies on. Box and
 * Prism pass an outline function to Extrude, which stacks four levels of it, while Sphere and
 * Plane lay out their own triangles and bands. The faces go through Geometry::AddPolygon, which
 * drops repeated corners and faces without area, so a bevel of 0 needs no case of its own.
 */
#include "engine/render/bake/shape.h"

namespace millrace {
namespace {

using Outline = Geometry::Outline;

// A solid with upright sides whose top and bottom edges are cut off by `bevel`. `outlineAt(inset,
// y)` runs clockwise from above.
template <class F>
void Extrude(Geometry& out, float height, float bevel, Color side, Color cap, F outlineAt) {
  const float top = height / 2;
  const Outline levels[] = {outlineAt(bevel, -top), outlineAt(0, bevel - top),
                            outlineAt(0, top - bevel), outlineAt(bevel, top)};
  // Seen from below, the clockwise outline runs the other way, so the bottom is reversed to face
  // outward.
  out.AddPolygon(Reversed(levels[0]), cap);
  for (int i = 0; i < 3; ++i) out.AddBand(levels[i], levels[i + 1], true, side);
  out.AddPolygon(levels[3], cap);
}

class Box final : public Shape {
  void Describe(Fields& field) override {
    if (beamLength) {
      Vec2 section{1};
      field("box", section);
      size_ = {section.x, *beamLength, section.y};
    } else {
      field("box", size_);
    }
    field("bevel", bevel_);
    field("taper", taper_);
    field("lean", lean_);
    field.Check(size_.x >= 0 && size_.y >= 0 && size_.z >= 0, "a size cannot be negative");
  }

  void Build(Geometry& out) const override {
    const float bevel = Clamp(bevel_, 0.f, std::min({size_.x, size_.y, size_.z}) / 2);
    Extrude(out, size_.y, bevel, color, color, [&](float inset, float y) {
      // Each upright edge has two corners. With a size of 1 and a bevel of 0.1, `inner` is 0.4 and
      // `outer` is 0.5 at an inset of 0, which cuts the upright edges too. At an inset of 0.1 both
      // are 0.4, and each pair falls together into one corner.
      const Vec3 inner = size_ / 2.f - bevel;
      const Vec3 outer = size_ / 2.f - inset;
      return Outline{{{inner.x, y, outer.z}},  {{outer.x, y, inner.z}},   {{outer.x, y, -inner.z}},
                     {{inner.x, y, -outer.z}}, {{-inner.x, y, -outer.z}}, {{-outer.x, y, -inner.z}},
                     {{-outer.x, y, inner.z}}, {{-inner.x, y, outer.z}}};
    });
    TaperAndLean(out, size_.y, taper_, lean_);
  }

  Vec3 size_ = kOne;
  float bevel_ = 0;
  Vec2 taper_{1};
  Vec2 lean_{0};
};

class Prism final : public Shape {
  void Describe(Fields& field) override {
    field("prism", points_);
    field("depth", depth_);
    field("bevel", bevel_);
    field("cap", cap_);
    field.Check(points_.size() >= 3 && points_.size() <= kMaxSteps, "a prism has 3 to 256 points");
    field.Check(depth_ >= 0, "a depth cannot be negative");
    if (!axis) axis = Axis::Z;
  }

  void Build(Geometry& out) const override {
    const std::vector<Vec3> plan = Plan();
    const float bevel = Clamp(bevel_, 0.f, depth_ / 2);
    Extrude(out, depth_, bevel, color, cap_.value_or(color), [&](float inset, float y) {
      Outline outline;
      for (std::size_t i = 0; i < plan.size(); ++i) {
        outline.push_back({WithY(plan[i] + Inward(plan, i) * inset, y)});
      }
      return outline;
    });
  }

  // Clockwise from above, and placed so that the turn to `axis` brings them where they were
  // written.
  std::vector<Vec3> Plan() const {
    std::vector<Vec3> plan;
    for (const Vec2 p : points_) {
      plan.push_back(axis == Axis::X   ? Vec3(-p.y, 0, p.x)
                     : axis == Axis::Y ? Vec3(p.x, 0, p.y)
                                       : Vec3(p.x, 0, -p.y));
    }
    // Twice the signed area, positive when clockwise from above. Points may be written either way
    // round, but Extrude and Inward need this one.
    float area = 0;
    for (std::size_t i = 0; i < plan.size(); ++i) {
      area += glm::cross(plan[i], plan[(i + 1) % plan.size()]).y;
    }
    if (area < 0) std::ranges::reverse(plan);
    return plan;
  }

  // How far a corner moves when both of its edges move inward by 1; limited at a sharp one.
  static Vec3 Inward(const std::vector<Vec3>& plan, std::size_t i) {
    const std::size_t size = plan.size();
    const Vec3 before = glm::cross(kUp, Normalized(plan[i] - plan[(i + size - 1) % size]));
    const Vec3 after = glm::cross(kUp, Normalized(plan[(i + 1) % size] - plan[i]));
    // At a right angle the dot product is 0, and the sum of both normals moves the corner by 1
    // from each edge. On a straight run it is 1, and two equal normals halved give one. The floor
    // of 0.25 keeps the move below 3 where edges nearly fold back.
    return (before + after) / std::max(1 + glm::dot(before, after), 0.25f);
  }

  std::vector<Vec2> points_;
  float depth_ = 1;
  float bevel_ = 0;
  std::optional<Color> cap_;
};

class Sphere final : public Shape {
  void Describe(Fields& field) override {
    field("sphere", radii_);
    field("detail", detail_);
    field.Check(detail_ >= 0 && detail_ <= 3, "'detail' is 0, 1, 2 or 3");
  }

  void Build(Geometry& out) const override {
    // Two poles, and round the middle either one ring of four corners or two of five.
    const int sides = detail_ == 0 ? 4 : 5;
    const float step = 360.f / static_cast<float>(sides);
    // Detail 0 is an octahedron, whose two rings coincide. Detail 1 is an icosahedron of 20 faces,
    // with rings 26.6 degrees above and below the middle, turned by 36 degrees against each other.
    // Each further detail splits a face in four, for 80 and then 320.
    const float latitude = detail_ == 0 ? 0 : std::atan(0.5f) * kRadToDeg;
    const float twist = detail_ == 0 ? 0 : step / 2;
    const auto upper = [&](int i) { return Euler(-latitude, step * i, 0) * kForward; };
    const auto lower = [&](int i) { return Euler(latitude, step * i + twist, 0) * kForward; };
    for (int i = 0; i < sides; ++i) {
      AddFacet(out, kUp, upper(i), upper(i + 1), detail_ - 1);
      AddFacet(out, -kUp, lower(i + 1), lower(i), detail_ - 1);
      if (detail_ == 0) continue;
      AddFacet(out, upper(i), lower(i), upper(i + 1), detail_ - 1);
      AddFacet(out, lower(i), lower(i + 1), upper(i + 1), detail_ - 1);
    }
    // The radii come last, because AddFacet finds its new corners by pushing midpoints out to a
    // sphere of radius 1.
    out.Transform(Compose(kZero, kNoRotation, radii_));
  }

  void AddFacet(Geometry& out, Vec3 a, Vec3 b, Vec3 c, int splits) const {
    if (splits <= 0) return out.AddPolygon({{a}, {b}, {c}}, color);
    // A new corner depends only on the two ends of its edge, so neighbours that split the same
    // edge meet without a gap.
    const Vec3 ab = Normalized(a + b);
    const Vec3 bc = Normalized(b + c);
    const Vec3 ca = Normalized(c + a);
    AddFacet(out, a, ab, ca, splits - 1);
    AddFacet(out, b, bc, ab, splits - 1);
    AddFacet(out, c, ca, bc, splits - 1);
    AddFacet(out, ab, bc, ca, splits - 1);
  }

  Vec3 radii_{0.5f};
  int detail_ = 1;
};

class Plane final : public Shape {
  void Describe(Fields& field) override {
    field("plane", size_);
    field("cells", cells_);
    field.Check(glm::clamp(cells_, 1.f, float{kMaxSteps}) == cells_, "'cells' is out of range");
  }

  void Build(Geometry& out) const override {
    // The conversion drops fractions, so 2.5 cells become 2.
    const glm::ivec2 cells = cells_;
    const auto lineAt = [&](int column) {
      Outline line;
      for (int row = 0; row <= cells.y; ++row) {
        const Vec2 p = (Vec2(column, row) / Vec2(cells) - 0.5f) * size_;
        line.push_back({{p.x, 0, p.y}});
      }
      return line;
    };
    for (int i = 0; i < cells.x; ++i) out.AddBand(lineAt(i), lineAt(i + 1), false, color);
    // Paint::ApplyInPlace keeps this setting unless the paint has a shadow setting of its own.
    for (Geometry::Face& face : out.faces) face.finish.castsShadow = false;
  }

  Vec2 size_{1};
  Vec2 cells_{1};
};

}  // namespace

// Each key is also the field from which its class reads its main value, so the two must change
// together.
std::unique_ptr<Shape> MakeFacetedShape(std::string_view key) {
  if (key == "box") return std::make_unique<Box>();
  if (key == "prism") return std::make_unique<Prism>();
  if (key == "sphere") return std::make_unique<Sphere>();
  if (key == "plane") return std::make_unique<Plane>();
  return nullptr;
}

}  // namespace millrace
