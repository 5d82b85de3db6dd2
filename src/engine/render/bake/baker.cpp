/*
 * Builds a model's geometry from its YAML description by recursion. BakeParts joins the parts of a
 * list, BakePart the repeated copies of one part, and BakeCopy makes a single copy from a shape,
 * from nested parts or, through BakeUse, from another model. Finished models are kept under a
 * fingerprint of their reference and parameters. Counters for depth, size and copies run through
 * the whole recursion; the first two stop a model that nests or grows too far.
 */
#include "engine/render/bake/baker.h"

#include "engine/render/bake/paint.h"
#include "engine/render/bake/shape.h"
#include "engine/resources/repeat.h"
#include "engine/resources/resources.h"

namespace millrace {
namespace {

constexpr int kMaxDepth = 32;
constexpr std::size_t kMaxCharge = 12'000'000;
constexpr std::size_t kChargePerCopy = 16;
// It is small models that are used again and again; a copy of a whole forest only costs memory.
constexpr std::size_t kMaxCornersKept = 20'000;

std::unique_ptr<Shape> FindShape(const Yaml& part) {
  // The first key that names a shape decides. Without one the result is null, and the part must be
  // a group or use another model.
  for (const Yaml::Entry& entry : part.Entries()) {
    for (const auto make : {MakeFacetedShape, MakeTurnedShape, MakeSweptShape}) {
      if (auto shape = make(entry.key)) return shape;
    }
  }
  return nullptr;
}

// One part as it is written, less `repeat` and `mirror`.
struct Part {
  void Describe(Fields& field) {
    field("color", color);
    field("pos", pos);
    field("rot", rot);
    field("scale", scale);
    field("axis", axis);
    field("base", base);
    field("from", from);
    field("to", to);
    field("when", when);
    field("unless", unless);
    field("mirror", mirror);
    paint.Describe(field);
    field.Check(from.has_value() == to.has_value(), "'from' and 'to' go together");
    field.Check(!from || *from != *to, "'from' and 'to' are the same point");
    if (!shape) {
      field("parts", unread);
      field("use", unread);
      field("with", unread);
      return;
    }
    // Colour, axis and beam length are set before the shape reads its own fields, so they are
    // there as its starting values.
    shape->color = color;
    shape->axis = axis;
    if (from) shape->beamLength = Distance(*from, *to);
    shape->Describe(field);
    // The shape may have settled on another axis while reading, and Orientation goes by the
    // part's.
    axis = shape->axis;
  }

  // Lays the y axis along `axis`, or between the ends of a beam.
  Mat4 Orientation() const {
    if (!from) {
      const Vec3 turn = axis == Axis::X   ? Vec3(0, 0, -90)
                        : axis == Axis::Z ? Vec3(90, 0, 0)
                                          : kZero;
      return glm::mat4_cast(Euler(turn));
    }
    const Vec3 along = glm::normalize(*to - *from);
    // This is zero for a vertical beam, where every level direction is as good; the code then
    // takes the right.
    const Vec3 level = Normalized(glm::cross(kUp, along));
    const Vec3 across = level == kZero ? kRight : level;
    // The columns are where x, y and z go, then the middle of the beam. From (0, 0, 0) to (0, 0,
    // 4), y goes to z, x stays, and the centre is (0, 0, 2).
    return {Vec4(across, 0), Vec4(along, 0), Vec4(glm::cross(across, along), 0),
            Vec4((*from + *to) / 2.f, 1)};
  }

  // For a field that is looked up in the part's map, so that it need not be copied.
  struct Unread {
    friend void Read(const Yaml&, Unread&) {}
  };

  std::unique_ptr<Shape> shape;
  Color color;
  Vec3 pos = kZero;
  Quat rot = kNoRotation;
  Vec3 scale = kOne;
  std::optional<Axis> axis;
  bool base = false;
  std::optional<Vec3> from;
  std::optional<Vec3> to;
  bool when = true;
  bool unless = false;
  Unread mirror;
  Unread unread;
  Paint paint;
};

struct ModelFile {
  void Describe(Fields& field) { field("parts", parts); }
  Part::Unread parts;
};

void ProjectUv(Geometry& geometry) {
  const Bounds bounds = geometry.GetBounds();
  for (Geometry::Corner& corner : geometry.corners) {
    // Laid on from above: u runs from 0 to 1 over the width, while v is the plain z and so grows
    // with the depth.
    corner.uv = {InverseLerp(bounds.min.x, bounds.max.x, corner.position.x), corner.position.z};
  }
}

void Mirror(Geometry& geometry, const Yaml& axes) {
  if (axes.Text().size() > 3) axes.Fail("'mirror' has at most three letters");
  for (const char axis : axes.Text()) {
    if (axis < 'x' || axis > 'z') axes.Fail("'mirror' is made of the letters x, y and z");
    Mat4 flip(1);
    flip[axis - 'x'] *= -1;
    // Each letter doubles what is there by then, earlier images included: "xz" gives four copies,
    // "xyz" eight.
    Geometry image = geometry;
    image.Transform(flip);
    geometry.Append(image);
  }
}

void AppendFingerprint(const Yaml& yaml, std::string& out) {
  // The length in front keeps neighbouring texts apart: the list of "a" and "b" becomes
  // "[1:a;1:b;;", and "ab" alone "2:ab;".
  if (yaml.IsScalar()) out += std::to_string(yaml.Text().size()) + ':' + yaml.Text();
  if (yaml.IsList()) {
    out += '[';
    for (const Yaml& item : yaml.Items()) AppendFingerprint(item, out);
  }
  if (yaml.IsMap()) {
    out += '{';
    for (const auto& [key, value] : yaml.Entries()) AppendFingerprint(value, out += key + '=');
  }
  out += ';';
}

}  // namespace

Geometry Baker::BakeUse(const Yaml& use, const Yaml* with) {
  // The colour round the use is not part of the key, and need not be: it is not handed on to the
  // used model.
  std::string key = Fingerprint({&use, with});
  if (const auto found = used_.find(key); found != used_.end()) return found->second;
  const Yaml document = Resources::ReferencedYaml(use).WithParameters(with);
  Read<ModelFile>(document);
  // A model looks the same wherever it is used.
  const int outerCopies = std::exchange(copies_, 0);
  Geometry geometry = BakeParts(document.At("parts"));
  // The outer count goes on as if nothing had been baked, so it is the same whether the model was
  // found or made anew.
  copies_ = outerCopies;
  // Larger models are baked again at each use.
  if (geometry.corners.size() <= kMaxCornersKept) used_[std::move(key)] = geometry;
  return geometry;
}

Geometry Baker::BakeParts(const Yaml& parts, Color color) {
  // Nested parts and used models both come through here, so a model that uses itself ends at this
  // check.
  if (++depth_ > kMaxDepth) parts.Fail("nested too deeply: does a model use itself?");
  std::vector<Geometry> pieces;
  for (const Yaml& part : parts.Items()) pieces.push_back(BakePart(part, color));
  --depth_;
  return Geometry::Join(std::move(pieces));
}

Geometry Baker::BakePart(const Yaml& written, Color color) {
  std::vector<Geometry> copies;
  for (const Placement& copy : ExpandRepeat(written)) copies.push_back(BakeCopy(copy, color));
  Geometry geometry = Geometry::Join(std::move(copies));
  // The copies are already placed, so the mirror planes pass through the origin of the surrounding
  // model or group, not through the part's middle.
  if (const Yaml* axes = written.Find("mirror")) Mirror(geometry, *axes);
  return geometry;
}

Geometry Baker::BakeCopy(const Placement& placement, Color color) {
  const Yaml& written = placement.content;
  // Copies cost something even if they turn out empty, which bounds huge repeats: 750,000 copies
  // use up the whole allowance.
  Charge(written, kChargePerCopy);
  Part part{.shape = FindShape(written), .color = color};
  Read(written, part);
  // Counted before `when` and `unless` are looked at, so a copy that is switched off still takes
  // its number. It is kept in a local because nested parts raise `copies_` before the paint needs
  // it.
  const int copy = ++copies_;
  Geometry geometry;
  if (!part.when || part.unless) return geometry;

  const Yaml* use = written.Find("use");
  const Yaml* parts = written.Find("parts");
  if (!part.shape && !use && !parts) written.Fail("a part needs a shape, 'parts' or 'use'");
  if (!use && written.Find("with")) written.Fail("'with' needs a 'use'");
  if (part.shape) part.shape->Build(geometry);
  if (use) geometry = BakeUse(*use, written.Find("with"));
  if (parts) geometry.Append(BakeParts(*parts, part.color));
  // Nested and used geometry is charged again at each level it passes through, even when it came
  // from `used_`.
  Charge(written, geometry.corners.size());

  geometry.Transform(part.Orientation());
  // After the turn and before scale and place, so the mapping follows the part as it lies. Groups
  // and used models keep what their own parts got.
  if (part.shape && !part.shape->HasOwnUv()) ProjectUv(geometry);
  // Brings the lowest point to height 0: a bottom at -0.5 is lifted by 0.5. The lift stands
  // rightmost in the product below, so it acts before scale and rotation, and the part grows up
  // from `pos`.
  const Vec3 lift = part.base ? -kUp * geometry.GetBounds().min.y : kZero;
  part.paint.ApplyBeforePlacing(geometry, copy);
  geometry.Transform(Compose(placement.PositionFor(part.pos), placement.rotation * part.rot,
                             placement.scale * part.scale) *
                     Compose(lift, kNoRotation, kOne));
  // The paint has two passes because the first sees the part in its own space and this one sees it
  // placed, scaled and turned.
  part.paint.ApplyInPlace(geometry, copy);
  return geometry;
}

void Baker::Charge(const Yaml& where, std::size_t corners) {
  if ((charged_ += corners) > kMaxCharge) where.Fail("the model is too large");
}

std::string Fingerprint(std::initializer_list<const Yaml*> values) {
  std::string text;
  // A missing value still adds its mark, so the values after it keep their places.
  for (const Yaml* value : values) AppendFingerprint(value ? *value : Yaml(), text);
  return text;
}

}  // namespace millrace
