/*
 * Turns a list of points into ribbon geometry and hands it to the mesh filter on the same node.
 * Start and the setters all go through GenerateMesh, which takes the points from WorkingPoints,
 * walks them once and feeds a Ribbon: a plain pair of vertices at each end and a corner at each
 * point between. Finish then joins consecutive pairs by triangles, so pairs must be added in the
 * order of the line.
 */
#include "devtools/meshes/custom_line_renderer.h"

#include "engine/core/log.h"
#include "engine/math/polyline.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

// How far the end of a loop runs past its start, so that no gap shows between them.
constexpr float kLoopOverlap = 0.01f;
constexpr float kStraightAngle = 0.01f;  // Radians.
// A vector shorter than this counts as having no direction, and a substitute is used.
constexpr float kNoDirection = 0.01f;
// A mitre widens only for turns whose cosine is within this of 0, and by no more than this.
constexpr float kMitreCosine = 0.99f;
constexpr float kMaxMitre = 3;

// A ribbon under construction.
class Ribbon {
 public:
  explicit Ribbon(const CustomLineRenderer& line) : line_(line) {}

  // Adds the left and right edge at one sample. With a width of 0.1 and a factor of 1 they lie
  // 0.05 to either side of the point.
  void AddPair(Vec3 point, Vec3 forward, float along, float widthFactor = 1) {
    Vec3 side = Normalized(glm::cross(kUp, forward));
    // A vertical line is parallel to up and gives no side, so right stands in for up. If `forward`
    // is itself zero, both vertices fall on the point and the normal becomes up.
    if (Length(side) < kNoDirection) side = Normalized(glm::cross(kRight, forward));
    Vec3 normal = Normalized(glm::cross(forward, side));
    if (normal == kZero) normal = kUp;

    for (const float across : {0.f, 1.f}) {
      mesh_.vertices.push_back(point + side * (line_.lineWidth * (across - 0.5f) * widthFactor));
      mesh_.uv.emplace_back(across, along);
      mesh_.uv2.emplace_back(along, 0);
      mesh_.normals.push_back(normal);
      mesh_.tangents.emplace_back(side, 1);
    }
  }

  // `in` and `out` are the unit directions of the line before and after it.
  void AddCorner(Vec3 point, Vec3 in, Vec3 out, float along) {
    const float cosine = Clamp(glm::dot(in, out), -1.f, 1.f);
    const float angle = std::acos(cosine);
    // Nearly straight joints skip the arc, since one pair is enough there.
    if (angle >= kStraightAngle && line_.cornerSegments > 0) {
      return AddArc(point, in, out, angle, along);
    }

    // On a full reversal the two directions cancel out, so the pair is then set square to `out`.
    // There the cosine is near -1 and the mitre stays 1, as 1 / cos(angle / 2) would grow without
    // bound.
    const Vec3 middle = Normalized(in + out);
    // A joint across a turn by `angle` is 1 / cos(angle / 2) as wide as the line, so that both
    // edges keep their distance from the middle: √2 at a right angle, 1 on a straight line.
    const float mitre =
        std::abs(cosine) < kMitreCosine ? std::min(1 / std::cos(angle / 2), kMaxMitre) : 1;
    AddPair(point, Length(middle) < kNoDirection ? out : middle, along, mitre);
  }

  // Moves the mesh out, so it can be called only once, after the last pair.
  RawMesh Finish() {
    auto& indices = mesh_.subMeshes.emplace_back();
    for (std::uint32_t j = 3; j < mesh_.vertices.size(); j += 2) {
      // For j = 3 the front is 0, 2, 1 and 1, 2, 3. The next line adds the same two triangles in
      // reverse order, which makes the back visible too.
      indices.insert(indices.end(), {j - 3, j - 1, j - 2, j - 2, j - 1, j});
      indices.insert(indices.end(), {j - 2, j - 1, j - 3, j, j - 1, j - 2});
    }
    mesh_.RecalculateBounds();
    return std::move(mesh_);
  }

 private:
  void AddArc(Vec3 point, Vec3 in, Vec3 out, float angle, float along) {
    Vec3 axis = Normalized(glm::cross(in, out));
    // A full reversal has no axis of its own, so it turns about up.
    if (axis == kZero) axis = kUp;
    const float reach = line_.SmoothConerRange / 2;
    // The arc starts at `point - in * reach` and ends at `point + out * reach`. With a range of 1,
    // a right angle at the origin from +x to +z has its centre at (-0.5, 0, 0.5) and runs from
    // (-0.5, 0, 0) to (0, 0, 0.5).
    const Vec3 center = point + (out - in) * reach;
    // Both ends are included: 4 segments make 5 pairs, all with the same `along`.
    for (int i = 0; i <= line_.cornerSegments; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(line_.cornerSegments);
      const Vec3 forward = Normalized(AngleAxis(t * angle * kRadToDeg, axis) * in);
      AddPair(center + Slerp(-out * reach, in * reach, t), forward, along);
    }
  }

  const CustomLineRenderer& line_;
  RawMesh mesh_;
};

}  // namespace

const RegisterComponent<CustomLineRenderer> kCustomLineRenderer;

void CustomLineRenderer::Describe(Fields& field) {
  field("points", points);
  field("lineWidth", lineWidth);
  field("SmoothConerRange", SmoothConerRange);
  field("cornerSegments", cornerSegments);
  field("UseWorldSpace", UseWorldSpace);
  field("IsLoop", IsLoop);
}

void CustomLineRenderer::Start() {
  // With a single point GenerateMesh gives null, and the filter's mesh is cleared.
  if (!points.empty()) SetFilterMesh(GenerateMesh());
}

void CustomLineRenderer::SetPositions(std::vector<Vec3> positions) {
  // Checked before the points are touched, so that a failed call leaves the old ones in place.
  if (!CheckFilter()) return;
  points = std::move(positions);
  SetFilterMesh(GenerateMesh());
}

void CustomLineRenderer::SetWidth(float width) {
  if (!CheckFilter()) return;
  lineWidth = width;
  SetFilterMesh(GenerateMesh());
}

bool CustomLineRenderer::CheckFilter() const {
  if (GetNode().Get<MeshFilter>()) return true;
  Log::Error("CustomLineRenderer.meshFilter == null");
  return false;
}

void CustomLineRenderer::SetFilterMesh(std::shared_ptr<const RawMesh> mesh) {
  const auto filter = GetNode().Get<MeshFilter>();
  if (!filter) return Log::Error("meshFilter == null");
  filter->mesh = std::move(mesh);
}

// A loop starts a little way into its first segment and ends just past there, so that its first
// point is a corner like any other.
std::vector<Vec3> CustomLineRenderer::WorkingPoints() const {
  std::vector<Vec3> line = points;
  if (!IsLoop || points.size() <= 2) return line;
  const Vec3 direction = Normalized(points[1] - points[0]);
  // For (0,0,0), (4,0,0), (4,0,4) and a range of 1, the line becomes (1,0,0), (4,0,0), (4,0,4),
  // (0,0,0), (1.01,0,0).
  line[0] += direction * SmoothConerRange;
  line.push_back(points[0]);
  line.push_back(points[0] + direction * (SmoothConerRange + kLoopOverlap));
  return line;
}

std::shared_ptr<const RawMesh> CustomLineRenderer::GenerateMesh() {
  if (points.size() < 2) {
    Log::Warning("需要至少2个点来生成线条");
    return nullptr;
  }
  // Writes back to the field: a negative count becomes 0 and means mitred corners from then on.
  cornerSegments = std::max(cornerSegments, 0);
  const Polyline line(WorkingPoints());
  const std::vector<Vec3>& given = line.Points();
  // The mesh is in the node's space, so world points are converted first. The distances for
  // `along` are measured between the points as given.
  const auto local = [&](std::size_t i) {
    return UseWorldSpace ? GetNode().InverseTransformPoint(given[i]) : given[i];
  };
  const auto directionFrom = [&](std::size_t i) { return Normalized(local(i + 1) - local(i)); };

  Ribbon ribbon(*this);
  ribbon.AddPair(local(0), directionFrom(0), 1);
  float walked = 0;
  for (std::size_t i = 1; i < given.size(); ++i) {
    walked += Distance(given[i - 1], given[i]);
    // Segments of length 3 and 1 give 1, 0.25 and 0. A line without length keeps 1 throughout.
    const float along = line.Length() > 0 ? 1 - walked / line.Length() : 1;
    if (i + 1 < given.size()) {
      ribbon.AddCorner(local(i), directionFrom(i - 1), directionFrom(i), along);
    } else {
      // No segment follows the last point, so it takes the direction of the one before.
      ribbon.AddPair(local(i), directionFrom(i - 1), along);
    }
  }
  const auto mesh = std::make_shared<const RawMesh>(ribbon.Finish());
  // The triangle count includes both sides: a straight line of two points has 4 vertices and 4
  // triangles.
  Log::Info("生成了 {0} 个顶点, {1} 个三角形", mesh->vertices.size(),
            mesh->subMeshes[0].size() / 3);
  return mesh;
}

}  // namespace millrace
