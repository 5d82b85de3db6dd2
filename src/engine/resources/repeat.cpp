/*
 * Expands a map with a `repeat` key into placements, each with its own filled-in copy of the map.
 * The key's value is read into a Pattern, which settles the count; an index then gets its position
 * from Place or Scatter, is shaken, and is dropped if Allows forbids the spot. One Random serves
 * the whole run, so a change in the number or order of draws moves later copies.
 */
#include "engine/resources/repeat.h"

#include "engine/math/random.h"
#include "engine/resources/fields.h"

namespace millrace {
namespace {

constexpr int kMaxCopies = 20'000;
constexpr int kScatterTriesPerCopy = 30;

struct Jitter {
  void Describe(Fields& field) {
    field("pos", pos);
    field("yaw", yaw);
    field("scale", scale);
  }

  Vec3 pos = kZero;
  float yaw = 0;
  float scale = 0;
};

bool Covers(Vec4 area, Vec3 point) {
  return Rect{{area.x, area.y}, {area.z, area.w}}.Contains({point.x, point.z});
}

struct Pattern {
  void Describe(Fields& field) {
    field("count", count);
    field("step", step);
    field("turn", turn);
    field("grid", grid);
    field("ring", ring);
    field("from", from);
    field("to", to);
    field("at", at);
    field("scatter", scatter);
    field("spacing", spacing);
    field("each", each);
    field("first", first);
    field("jitter", jitter);
    field("seed", seed);
    field("avoid", avoid);
    field("radii", radii);

    // `at` overrides a grid, and a grid overrides a written count; `each` only fills in a count
    // that is still 0. A grid of [3, 1, 2] gives 6.
    if (grid) count = TruncToInt(grid->x * grid->y * grid->z);
    if (!at.empty()) count = static_cast<int>(at.size());
    if (!each.empty() && count == 0) count = static_cast<int>(each.size());
    field.Check(count >= 0 && count <= kMaxCopies, "too many copies, or fewer than none");
    field.Check(std::abs(double(first)) <= kMaxCopies, "'first' is out of range");
    // Place divides by the grid's columns and rows, so neither may be 0.
    field.Check(!grid || (grid->x >= 1 && grid->y >= 1 && grid->z >= 1), "a grid counts from 1");
    field.Check(each.empty() || std::ssize(each) == count, "'each' needs one entry for each copy");
  }

  bool Allows(Vec3 point) const {
    const float radius = Length(Flat(point));
    if (radii && (radius < radii->x || radius > radii->y)) return false;
    return std::ranges::none_of(avoid, [&](Vec4 area) { return Covers(area, point); });
  }

  // A ring comes before `at`, `at` before a grid, and plain steps are what remains. On a ring
  // `turn` has no effect.
  Placement Place(int index) const {
    const auto n = static_cast<float>(index);
    if (ring) {
      // A whole circle does not repeat its first copy; an arc ends on its last.
      const int gaps = std::abs(to - from) >= 360 ? count : std::max(count - 1, 1);
      // Four copies from 0 to 360 have 4 gaps and stand at 0, 90, 180 and 270; from 0 to 90 they
      // have 3 gaps and stand at 0, 30, 60 and 90.
      const Quat yaw = Euler(0, from + (to - from) * n / static_cast<float>(gaps), 0);
      return {yaw * kForward * *ring, yaw};
    }
    const Quat rotation = Euler(turn * n);
    if (!at.empty()) return {at[index], rotation};
    if (!grid) return {step * n, rotation};
    const int columns = TruncToInt(grid->x);
    const int rows = TruncToInt(grid->z);
    // Fills x first, then z, then y: in a grid of [3, 2, 2], index 7 gives step * (1, 1, 0).
    return {step * Vec3(index % columns, index / columns / rows, index / columns % rows), rotation};
  }

  // Nothing when the area has no room left.
  std::optional<Placement> Scatter(const std::vector<Placement>& placed, Random& random) const {
    for (int attempt = 0; attempt < kScatterTriesPerCopy; ++attempt) {
      const Vec3 point{random.Range(scatter->x, scatter->z), 0,
                       random.Range(scatter->y, scatter->w)};
      const auto near = [&](const Placement& other) {
        // Measured to where the earlier copies stand after shaking. A spacing of 0 turns nothing
        // away.
        return SqrDistance(other.position, point) < spacing * spacing;
      };
      if (Allows(point) && std::ranges::none_of(placed, near)) return Placement{point};
    }
    return std::nullopt;
  }

  void Shake(Placement& copy, Random& random) const {
    const auto swing = [&] { return random.Range(-1.f, 1.f); };
    copy.position += jitter.pos * Vec3{swing(), swing(), swing()};
    copy.rotation = Euler(0, jitter.yaw * swing(), 0) * copy.rotation;
    copy.scale = 1 + jitter.scale * swing();
  }

  int count = 0;
  Vec3 step = kZero;
  Vec3 turn = kZero;
  std::optional<Vec3> grid;
  std::optional<float> ring;
  float from = 0;
  float to = 360;
  std::vector<Vec3> at;
  std::optional<Vec4> scatter;
  float spacing = 0;
  std::vector<Yaml> each;
  int first = 1;
  Jitter jitter;
  int seed = 1;
  std::vector<Vec4> avoid;
  std::optional<Vec2> radii;
};

}  // namespace

std::vector<Placement> ExpandRepeat(const Yaml& repeated) {
  const Yaml* written = repeated.Find("repeat");
  if (!written) return {Placement{.content = repeated}};

  const auto pattern = Read<Pattern>(*written);
  const Yaml content = repeated.Without("repeat");
  Random random(pattern.seed);
  std::vector<Placement> copies;
  for (int index = 0; index < pattern.count; ++index) {
    auto copy = pattern.scatter ? pattern.Scatter(copies, random) : pattern.Place(index);
    if (!copy) continue;
    pattern.Shake(*copy, random);
    // Place does not look at the forbidden areas, and shaking can carry a scattered copy into one.
    if (!pattern.Allows(copy->position)) continue;

    if (!pattern.each.empty()) copy->parameters = pattern.each[index].Entries();
    // Counts the copies kept, so a dropped one leaves no gap in the numbers, while `each` goes by
    // index.
    const std::string number = std::to_string(pattern.first + std::ssize(copies));
    // Added last, so an `i` in the entry of `each` wins: a lookup stops at the first match.
    copy->parameters.push_back({"i", written->MakeScalar(number)});
    copy->content = content.Substitute(copy->parameters);
    copy->turnsOffset = pattern.ring.has_value();
    copies.push_back(std::move(*copy));
  }
  return copies;
}

}  // namespace millrace
