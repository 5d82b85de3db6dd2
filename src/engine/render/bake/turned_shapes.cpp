/*
 * Makes round shapes by sweeping a profile of (radius, height) points about the y axis. In the
 * concrete classes Describe reads the shape's own fields along with the shared sides, arc and cap,
 * and Build then makes a profile from them. Open outlines go to TurnSolid, which sweeps them and
 * closes their ends, while closed outlines go to Turn and CloseArc. Both ways end in Circle, which
 * places the corners for one profile point. MakeTurnedShape picks the class by key and gives null
 * for a key that is not a turned shape.
 */
#include "engine/render/bake/shape.h"

namespace millrace {
namespace {

using Outline = Geometry::Outline;

// A shape made by turning a profile of (radius, y) points round the y axis.
class Turned : public Shape {
 protected:
  explicit Turned(int sides) : sides_(sides) {}

  void Describe(Fields& field) override {
    DescribeCount(field, "sides", sides_, 1);
    field("arc", arc_);
    field("cap", cap_);
    // An arc of [90, 0] becomes [0, 90]. This comes before the check below, because IsWhole and
    // Circle count on y - x not being negative.
    if (arc_.x > arc_.y) std::swap(arc_.x, arc_.y);
    field.Check(sides_ >= 3 || !IsWhole(), "a whole turn needs at least 3 sides");
  }

  // The profile runs upward on the outside. `colors` has one for each step, or fewer.
  void Turn(Geometry& out, const std::vector<Vec2>& profile,
            const std::vector<Color>& colors = {}) const {
    // Comparing i + 1 keeps an empty profile from wrapping the unsigned size. Four points give
    // three bands.
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
      const Color paint = i < colors.size() ? colors[i] : color;
      out.AddBand(Circle(profile[i]), Circle(profile[i + 1]), IsWhole(), paint);
    }
  }

  // Closes both ends of a profile toward the axis.
  void TurnSolid(Geometry& out, std::vector<Vec2> profile,
                 const std::vector<Color>& colors = {}) const {
    Turn(out, profile, colors);
    // The profile starts at the bottom, so its first disc is reversed to face down while the last
    // one faces up.
    out.AddPolygon(Reversed(Disc(profile.front())), Cap(colors.empty() ? color : colors.front()));
    out.AddPolygon(Disc(profile.back()), Cap(colors.empty() ? color : colors.back()));
    // Two points on the axis complete the outline of the cut faces. They are added after Turn, so
    // that they are not swept as well.
    profile.insert(profile.end(), {{0, profile.back().y}, {0, profile.front().y}});
    CloseArc(out, profile);
  }

  // The two cut faces of less than a whole turn.
  void CloseArc(Geometry& out, const std::vector<Vec2>& profile) const {
    if (IsWhole()) return;
    Outline start;
    Outline end;
    for (const Vec2 point : profile) {
      // Both faces have the same corners at different yaws. One is reversed so that each looks
      // away from the solid.
      start.push_back(At(point, arc_.x));
      end.push_back(At(point, arc_.y));
    }
    out.AddPolygon(start, Cap(color));
    out.AddPolygon(Reversed(end), Cap(color));
  }

  Color Cap(Color otherwise) const { return cap_.value_or(otherwise); }

 private:
  // An arc of more than 360 also counts as whole, and Circle then limits its step to one full
  // turn.
  bool IsWhole() const { return arc_.y - arc_.x >= 360; }

  // Yaw is in degrees from +z toward +x: the point (2, 1) at yaw 90 lands on (2, 1, 0).
  static Geometry::Corner At(Vec2 point, float yaw) {
    return {{point.x * std::sin(yaw * kDegToRad), point.y, point.x * std::cos(yaw * kDegToRad)}};
  }

  // A whole circle begins half a step in, so that a side and not an edge looks along +z.
  Outline Circle(Vec2 point) const {
    // Eight sides of a whole turn have a step of 45 and corners at 22.5, 67.5 and so on to 337.5,
    // and the band joins the last to the first. An arc of [0, 90] with 3 sides needs one corner
    // more than it has sides: 0, 30, 60 and 90.
    const float step = std::min(arc_.y - arc_.x, 360.f) / static_cast<float>(sides_);
    const float start = arc_.x + (IsWhole() ? step / 2 : 0);
    Outline circle;
    for (int i = 0; i < sides_ + (IsWhole() ? 0 : 1); ++i) {
      circle.push_back(At(point, start + step * static_cast<float>(i)));
    }
    return circle;
  }

  Outline Disc(Vec2 point) const {
    Outline disc = Circle(point);
    // The point on the axis makes this a slice of pie; without it the polygon would be cut off
    // along the chord.
    if (!IsWhole()) disc.insert(disc.begin(), {{0, point.y, 0}});
    return disc;
  }

  int sides_;
  Vec2 arc_{0, 360};
  std::optional<Color> cap_;
};

// A cone is a cylinder whose top has no width.
class Cylinder final : public Turned {
 public:
  // The key is kept as a view, so its text must outlive the shape. MakeTurnedShape passes
  // literals.
  Cylinder(std::string_view key, float taper) : Turned(8), key_(key), taper_(taper) {}

 private:
  void Describe(Fields& field) override {
    field(key_, size_);
    Turned::Describe(field);
    field("bevel", bevel_);
    field("rim", rim_);
    field("taper", taper_);
    field("lean", lean_);
    // Replaces the height just read, so it must follow that field and precede the check.
    if (beamLength) size_.y = *beamLength;
    field.Check(size_.x >= 0 && size_.y >= 0, "a size cannot be negative");
  }

  void Build(Geometry& out) const override {
    const float top = size_.y / 2;
    const float lower = size_.x;
    const float upper = size_.x * taper_;
    // At most half the height, so that the lower and upper bevels cannot pass each other.
    const float bevel = Clamp(bevel_, 0.f, std::min(lower, top));
    const auto inset = [](float radius, float by) { return std::max(radius - by, 0.f); };
    // With size [0.5, 1], taper 1, bevel 0.1 and rim 0.05 the points are (0.35, -0.5), (0.4,
    // -0.5), (0.5, -0.4), (0.5, 0.4), (0.4, 0.5) and (0.35, 0.5). The rim is a flat border in the
    // shape's own colour round the cap.
    TurnSolid(out, {{inset(lower, bevel + rim_), -top},
                    {inset(lower, bevel), -top},
                    {lower, bevel - top},
                    {upper, top - bevel},
                    {inset(upper, bevel), top},
                    {inset(upper, bevel + rim_), top}});
    TaperAndLean(out, size_.y, Vec2(1), lean_);
  }

  std::string_view key_;
  Vec2 size_{0.5f, 1};
  float taper_;
  float bevel_ = 0;
  float rim_ = 0;
  Vec2 lean_{0};
};

class Dome final : public Turned {
 public:
  Dome() : Turned(8) {}

 private:
  void Describe(Fields& field) override {
    field("dome", radii_);
    Turned::Describe(field);
    DescribeCount(field, "rings", rings_, 1);
  }

  void Build(Geometry& out) const override {
    std::vector<Vec2> profile;
    // A quarter circle of radius 1, from the base up to the pole; 3 rings give 0, 30, 60 and 90
    // degrees. The stretch by radii_ comes last, so the three radii may differ.
    for (int i = 0; i <= rings_; ++i) {
      const float angle = kPi / 2 * static_cast<float>(i) / static_cast<float>(rings_);
      profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    TurnSolid(out, profile);
    out.Transform(Compose(kZero, kNoRotation, radii_));
  }

  Vec3 radii_{0.5f};
  int rings_ = 3;
};

class Torus final : public Turned {
 public:
  Torus() : Turned(12) {}

 private:
  void Describe(Fields& field) override {
    field("torus", size_);
    Turned::Describe(field);
    DescribeCount(field, "rings", rings_, 3);
  }

  void Build(Geometry& out) const override {
    std::vector<Vec2> profile;
    for (int i = 0; i <= rings_; ++i) {
      // Half a step back puts a side, not an edge, outermost: 5 rings give -36, 36, 108, 180, 252
      // and 324 degrees. The last repeats the first and closes the tube. The halving below makes
      // size_.y the tube's full thickness.
      const float angle = 2 * kPi * (static_cast<float>(i) - 0.5f) / static_cast<float>(rings_);
      profile.push_back(Vec2(size_.x, 0) + Vec2(std::cos(angle), std::sin(angle)) * size_.y / 2.f);
    }
    Turn(out, profile);
    CloseArc(out, profile);
  }

  Vec2 size_{0.5f, 0.2f};
  int rings_ = 5;
};

class Lathe final : public Turned {
 public:
  Lathe() : Turned(8) {}

 private:
  void Describe(Fields& field) override {
    field("lathe", profile_);
    Turned::Describe(field);
    field("colors", colors_);
    // TurnSolid takes the first and last points, so the profile must not be empty.
    field.Check(profile_.size() >= 2, "a lathe needs at least 2 points");
    field.Check(colors_.size() < profile_.size(), "there are more colours than steps");
  }

  void Build(Geometry& out) const override { TurnSolid(out, profile_, colors_); }

  std::vector<Vec2> profile_;
  std::vector<Color> colors_;
};

class Ring final : public Turned {
 public:
  Ring() : Turned(24) {}

 private:
  void Describe(Fields& field) override {
    field("ring", radii_);
    Turned::Describe(field);
    field("height", height_);
    field.Check(radii_.x >= 0 && radii_.x < radii_.y, "a ring is [inner, outer]");
  }

  void Build(Geometry& out) const override {
    const float inner = radii_.x;
    const float outer = radii_.y;
    if (height_ == 0) {
      // Running inward makes the single band face up, as on the top of a solid.
      Turn(out, {{outer, 0}, {inner, 0}});
      for (Geometry::Face& face : out.faces) face.finish.castsShadow = false;
      return;
    }
    // A negative height reaches down from y = 0: -0.2 gives low -0.2 and high 0.
    const float low = std::min(height_, 0.f);
    const float high = std::max(height_, 0.f);
    const std::vector<Vec2> profile{
        {inner, low}, {outer, low}, {outer, high}, {inner, high}, {inner, low}};
    Turn(out, profile);
    CloseArc(out, profile);
  }

  Vec2 radii_{0, 1};
  float height_ = 0;
};

}  // namespace

std::unique_ptr<Shape> MakeTurnedShape(std::string_view key) {
  if (key == "cylinder") return std::make_unique<Cylinder>("cylinder", 1);
  // The 0 is only the starting taper; the field "taper" can still change it.
  if (key == "cone") return std::make_unique<Cylinder>("cone", 0);
  if (key == "dome") return std::make_unique<Dome>();
  if (key == "torus") return std::make_unique<Torus>();
  if (key == "lathe") return std::make_unique<Lathe>();
  if (key == "ring") return std::make_unique<Ring>();
  return nullptr;
}

}  // namespace millrace
