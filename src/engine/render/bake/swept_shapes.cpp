/*
 * Moves a profile along a path to make ribbons and tubes. DescribePath reads the points, Path
 * makes a line or curve of them, Stations sets up a frame at each point, and Sweep joins the
 * placed profiles with bands and closes the ends. A loop is known by its last point being exactly
 * equal to its first, which Stations and Sweep both test, so changes to Path must keep that
 * equality.
 */
#include "engine/math/polyline.h"
#include "engine/render/bake/shape.h"

namespace millrace {
namespace {

using Outline = Geometry::Outline;

// Where a cross-section stands on its path.
struct Station {
  Vec3 position;
  // `right` and `up` are not always unit vectors: a mitre lengthens them, and Tube scales them.
  Vec3 right;
  Vec3 up;
  float distance;
};

// A shape made by moving a profile of (right, up) points along a path.
class Swept : public Shape {
 protected:
  bool HasOwnUv() const override { return true; }

  void DescribePath(Fields& field, std::string_view key) {
    field(key, points_);
    DescribeCount(field, "curve", curve_, 0);
    field("closed", closed_);
    field("cap", cap_);
    points_.erase(std::unique(points_.begin(), points_.end()), points_.end());
    field.Check(points_.size() >= 2, "a path needs at least 2 different points");
  }

  // A closed path ends on its first point.
  std::vector<Vec3> Path() const {
    std::vector<Vec3> knots = points_;
    if (closed_ && knots.front() != knots.back()) knots.push_back(knots.front());
    if (curve_ <= 1) return knots;
    if (!closed_) return SampleCatmullRom(knots, curve_);
    // One more knot at each end carries the curve smoothly over the joint.
    knots.insert(knots.begin(), knots[knots.size() - 2]);
    // The knots a, b, c, a have become c, a, b, c, a and here gain b. The samples of the two added
    // spans are cut off again below.
    knots.push_back(knots[2]);
    const std::vector<Vec3> curve = SampleCatmullRom(knots, curve_);
    std::vector<Vec3> loop(curve.begin() + curve_, curve.end() - curve_);
    // A rounding error between the two would hide the loop from the exact tests in Stations and
    // Sweep.
    loop.back() = loop.front();
    return loop;
  }

  // With `level` the profile's right stays horizontal; otherwise it twists as little as it can.
  static std::vector<Station> Stations(const std::vector<Vec3>& path, bool level) {
    const std::size_t last = path.size() - 1;
    const bool loop = path.front() == path.back();
    std::vector<Station> stations;
    Vec3 right = kRight;
    float distance = 0;
    for (std::size_t i = 0; i <= last; ++i) {
      // A loop looks across its joint, past the repeated point. At an open end one of the two
      // directions is zero, and the other alone decides `ahead`.
      const Vec3 before = Normalized(path[i] - path[i > 0 ? i - 1 : loop ? last - 1 : i]);
      const Vec3 after = Normalized(path[i < last ? i + 1 : loop ? 1 : i] - path[i]);
      const Vec3 ahead = Normalized(before + after);
      const Vec3 horizontal = Normalized(glm::cross(kUp, ahead));
      // Takes the part along the new direction out of the previous `right`, so the frame turns
      // only as the path bends. A vertical path has no horizontal right and uses this even with
      // `level`.
      const Vec3 carried = Normalized(right - ahead * glm::dot(right, ahead));
      right = (level || i == 0) && horizontal != kZero ? horizontal : carried;
      if (i > 0) distance += Distance(path[i - 1], path[i]);

      // A corner is wider across its mitre, so that the pieces on both sides keep their width.
      const Vec3 bend = Normalized(after - before);
      // `ahead` halves the bend, so one of 90 degrees gives 1 / 0.707 - 1 = 0.414, and the frame
      // grows to 1.414 across the mitre. The floor of 0.4 limits a sharp corner to 2.5 times the
      // width.
      const float mitre =
          before == kZero || after == kZero ? 0 : 1 / std::max(glm::dot(ahead, after), 0.4f) - 1;
      const auto widened = [&](Vec3 v) { return v + bend * glm::dot(v, bend) * mitre; };
      stations.push_back({path[i], widened(right), widened(glm::cross(ahead, right)), distance});
    }
    return stations;
  }

  // The profile runs from left to right over the top. `colors` has one for each step, or fewer.
  void Sweep(Geometry& out, const std::vector<Station>& stations, const std::vector<Vec2>& profile,
             const std::vector<Color>& colors = {}) const {
    const auto [left, right] = std::ranges::minmax(profile, {}, [](Vec2 p) { return p.x; });
    std::vector<Outline> lines;
    Outline start;
    Outline end;
    float area = 0;
    for (std::size_t i = 0; i < profile.size(); ++i) {
      const Vec2 p = profile[i];
      Outline& line = lines.emplace_back();
      for (const Station& at : stations) {
        line.push_back({at.position + at.right * p.x + at.up * p.y,
                        {InverseLerp(left.x, right.x, p.x), at.distance}});
      }
      start.push_back(line.front());
      end.push_back(line.back());
      const Vec2 next = profile[(i + 1) % profile.size()];
      // Twice the signed area of the closed profile, positive when it runs over the top. The
      // default ribbon with a height of 0 sums to 0 and gets no ends.
      area += next.x * p.y - p.x * next.y;
    }
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
      out.AddBand(lines[i], lines[i + 1], false, i < colors.size() ? colors[i] : color);
    }
    // A loop has no ends, and a channel is left open.
    if (stations.front().position == stations.back().position || area <= 0) return;
    out.AddPolygon(start, cap_.value_or(color));
    out.AddPolygon(Reversed(end), cap_.value_or(color));
  }

 private:
  std::vector<Vec3> points_;
  int curve_ = 0;
  bool closed_ = false;
  std::optional<Color> cap_;
};

class Ribbon final : public Swept {
  static constexpr float kShortestDash = 0.02f;
  static constexpr float kMaxDashes = 10'000;

  void Describe(Fields& field) override {
    DescribePath(field, "ribbon");
    field("width", width_);
    field("height", height_);
    field("offset", offset_);
    field("dash", dash_);
    field("profile", profile_);
    field("colors", colors_);
    field.Check(profile_.size() != 1, "a profile needs at least 2 points");
    if (!dash_) return;
    // The division comes after the tests that make its divisor positive.
    field.Check(dash_->x >= kShortestDash && dash_->y >= 0 &&
                    Polyline(Path()).Length() / (dash_->x + dash_->y) <= kMaxDashes,
                "the dashes are too short");
  }

  void Build(Geometry& out) const override {
    const float half = width_ / 2;
    std::vector<Vec2> profile = profile_;
    // The steps are left side, top and right side. With a height of 0 the sides have no area, and
    // AddPolygon drops them.
    if (profile.empty()) profile = {{-half, -height_}, {-half, 0}, {half, 0}, {half, -height_}};
    for (Vec2& point : profile) point.x += offset_;
    for (const auto& piece : Pieces()) Sweep(out, Stations(piece, true), profile, colors_);
    if (!profile_.empty() || height_ != 0) return;
    for (Geometry::Face& face : out.faces) face.finish.castsShadow = false;
  }

  std::vector<std::vector<Vec3>> Pieces() const {
    if (!dash_) return {Path()};
    const Polyline line(Path());
    std::vector<std::vector<Vec3>> dashes;
    // On a path of length 5, dashes of 2 with gaps of 1 start at 0 and 3. A remainder of 0.02 or
    // less makes no dash. Each dash is straight between its two points, and its texture starts
    // again from 0.
    for (float at = 0; at + kShortestDash < line.Length(); at += dash_->x + dash_->y) {
      dashes.push_back({line.At(at), line.At(at + dash_->x)});
    }
    return dashes;
  }

  float width_ = 1;
  float height_ = 0;
  float offset_ = 0;
  std::optional<Vec2> dash_;
  std::vector<Vec2> profile_;
  std::vector<Color> colors_;
};

class Tube final : public Swept {
  void Describe(Fields& field) override {
    DescribePath(field, "tube");
    field("radius", radius_);
    DescribeCount(field, "sides", sides_, 3);
    field("taper", taper_);
  }

  void Build(Geometry& out) const override {
    std::vector<Vec2> profile;
    // The last point repeats the first, because Sweep joins only neighbouring lines and would
    // leave one side open. The half step puts a flat side on top: with 4 sides the first corner is
    // at 45 degrees.
    for (int i = 0; i <= sides_; ++i) {
      const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / static_cast<float>(sides_);
      profile.push_back(Vec2(std::sin(angle), std::cos(angle)) * radius_);
    }
    std::vector<Station> stations = Stations(Path(), false);
    for (Station& station : stations) {
      // Goes by distance and not by the count of stations, which may be unevenly spaced. With a
      // taper of 0.5, halfway along the path leaves 0.75 of the radius.
      const float scale = Lerp(1.f, taper_, station.distance / stations.back().distance);
      station.right *= scale;
      station.up *= scale;
    }
    Sweep(out, stations, profile);
  }

  float radius_ = 0.1f;
  int sides_ = 6;
  float taper_ = 1;
};

}  // namespace

std::unique_ptr<Shape> MakeSweptShape(std::string_view key) {
  if (key == "ribbon") return std::make_unique<Ribbon>();
  if (key == "tube") return std::make_unique<Tube>();
  return nullptr;
}

}  // namespace millrace
