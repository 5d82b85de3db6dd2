/*
 * Collects flat, convex faces, moves and joins them, and turns them into a mesh. AddPolygon tidies
 * an outline, cuts it into convex pieces and hands them to AddFace, which stores each as a range
 * of `corners`. Faces share no corners, so one can be reversed or painted alone, but whatever adds
 * or removes corners must keep `first` and `count` in step.
 */
#include "engine/render/bake/geometry.h"

namespace millrace {
namespace {

using Corner = Geometry::Corner;

constexpr float kSamePlace = 1e-5f;
constexpr float kNoArea = 1e-9f;

// Along the normal, and twice as long as the area is large.
Vec3 AreaVector(std::span<const Corner> outline) {
  Vec3 sum = kZero;
  // The triangles of the fan may leave a concave outline, but what lies outside counts negative
  // and cancels. A unit square adds two vectors of length 1 and gets 2.
  for (std::size_t i = 2; i < outline.size(); ++i) {
    const Vec3 origin = outline[0].position;
    sum += glm::cross(outline[i - 1].position - origin, outline[i].position - origin);
  }
  return sum;
}

// Positive where a, b, c run clockwise.
float Turn(const Corner& a, const Corner& b, const Corner& c, Vec3 normal) {
  return glm::dot(glm::cross(b.position - a.position, c.position - a.position), normal);
}

std::array<Corner, 3> CornerAt(const Geometry::Outline& outline, std::size_t index) {
  const std::size_t size = outline.size();
  return {outline[(index + size - 1) % size], outline[index], outline[(index + 1) % size]};
}

bool IsConvex(const Geometry::Outline& outline, Vec3 normal) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto [a, b, c] = CornerAt(outline, i);
    if (Turn(a, b, c, normal) < -kNoArea) return false;
  }
  return true;
}

// A corner that can be cut off without touching the rest. An outline that crosses itself may have
// none, and then gives up its first.
std::size_t FindEar(const Geometry::Outline& outline, Vec3 normal) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const auto ear = CornerAt(outline, i);
    // A corner in the same place as one of the ear's own is no obstacle, but one on the ear's edge
    // is.
    const auto inside = [&](const Corner& p) {
      return std::ranges::find(ear, p.position, &Corner::position) == ear.end() &&
             Turn(ear[0], ear[1], p, normal) >= 0 && Turn(ear[1], ear[2], p, normal) >= 0 &&
             Turn(ear[2], ear[0], p, normal) >= 0;
    };
    if (Turn(ear[0], ear[1], ear[2], normal) > 0 && std::ranges::none_of(outline, inside)) return i;
  }
  // Even then AddPolygon loses one corner each round, so its loop ends.
  return 0;
}

}  // namespace

void Geometry::AddPolygon(Outline outline, Color color) {
  const auto same = [](const Corner& a, const Corner& b) {
    return Distance(a.position, b.position) < kSamePlace;
  };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  const Vec3 area = AreaVector(outline);
  // Written as a negation so that an outline with NaN in its area is dropped too.
  if (!(Length(area) > kNoArea)) return;
  for (Corner& corner : outline) corner.color = color;

  const Vec3 normal = glm::normalize(area);
  Face face;
  // An L through (0,0), (2,0), (2,1), (1,1), (1,2) and (0,2) gives up (2,0), then (2,1), and the
  // quad that remains is convex, so it makes three faces. Those after the first are marked as
  // continuing it, and Paint shades them alike.
  while (outline.size() > 3 && !IsConvex(outline, normal)) {
    const std::size_t ear = FindEar(outline, normal);
    AddFace(CornerAt(outline, ear), face);
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(ear));
    face.continuesPrevious = true;
  }
  AddFace(outline, face);
}

void Geometry::AddBand(const Outline& lower, const Outline& upper, bool closed, Color color) {
  // An open line of 4 corners makes 3 faces, a closed one 4. Adding 1 on the left, rather than
  // taking it from the size, keeps an empty line from wrapping round.
  for (std::size_t i = 0; i + (closed ? 0 : 1) < lower.size(); ++i) {
    const std::size_t next = (i + 1) % lower.size();
    AddPolygon({lower[i], lower[next], upper[next], upper[i]}, color);
  }
}

void Geometry::AddFace(std::span<const Corner> outline, Face face) {
  face.first = static_cast<std::uint32_t>(corners.size());
  face.count = static_cast<std::uint32_t>(outline.size());
  // `outline` must not lie in this object's own `corners`, which can move as they grow.
  // Triangulate and DropFacesBelow therefore fill a new Geometry.
  corners.insert(corners.end(), outline.begin(), outline.end());
  faces.push_back(face);
}

void Geometry::Append(const Geometry& other) {
  const auto shift = static_cast<std::uint32_t>(corners.size());
  corners.insert(corners.end(), other.corners.begin(), other.corners.end());
  const auto added = faces.insert(faces.end(), other.faces.begin(), other.faces.end());
  // `first` still counts from the start of the other's corners: behind 8 existing corners, 4
  // becomes 12.
  for (Face& face : std::span(added, faces.end())) face.first += shift;
}

Geometry Geometry::Join(std::vector<Geometry> pieces) {
  std::erase_if(pieces, [](const Geometry& piece) { return piece.faces.empty(); });
  if (pieces.size() == 1) return std::move(pieces.front());
  std::size_t cornerCount = 0;
  std::size_t faceCount = 0;
  for (const Geometry& piece : pieces) {
    cornerCount += piece.corners.size();
    faceCount += piece.faces.size();
  }
  Geometry whole;
  whole.corners.reserve(cornerCount);
  whole.faces.reserve(faceCount);
  for (const Geometry& piece : pieces) whole.Append(piece);
  return whole;
}

void Geometry::Transform(const Mat4& matrix) {
  for (Corner& corner : corners) corner.position = TransformPoint(matrix, corner.position);
  // A mirroring turns clockwise into counter-clockwise, and reversing the corners turns the
  // normals outward again.
  if (glm::determinant(glm::mat3(matrix)) >= 0) return;
  for (const Face& face : faces) std::ranges::reverse(CornersOf(face));
}

void Geometry::Triangulate() {
  Geometry cut;
  for (Face face : faces) {
    // The triangles may be bent apart afterwards, so each counts as a surface of its own and gets
    // its own shade from Paint.
    face.continuesPrevious = false;
    const auto outline = CornersOf(face);
    for (std::size_t i = 2; i < outline.size(); ++i) {
      cut.AddFace(std::array{outline[0], outline[i - 1], outline[i]}, face);
    }
  }
  *this = std::move(cut);
}

void Geometry::DropFacesBelow(float normalY) {
  Geometry kept;
  for (const Face& face : faces) {
    if (NormalOf(face).y >= normalY) kept.AddFace(CornersOf(face), face);
  }
  *this = std::move(kept);
}

Vec3 Geometry::NormalOf(const Face& face) const {
  const Vec3 area = AreaVector({&corners[face.first], face.count});
  return Length(area) > 0 ? glm::normalize(area) : kUp;
}

Bounds Geometry::GetBounds() const { return Bounds::Around(corners, &Corner::position); }

std::shared_ptr<const Mesh> Geometry::ToMesh() const {
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Finish> finishes;
  // A face of n corners makes n - 2 triangles: a pentagon and a triangle have 8 corners, and 8 - 4
  // is 3 + 1. This relies on faces having at least 3 corners, as those from AddPolygon do.
  const std::size_t triangles = corners.size() - 2 * faces.size();
  vertices.reserve(corners.size());
  indices.reserve(3 * triangles);
  finishes.reserve(triangles);
  for (const Face& face : faces) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vec3 normal = NormalOf(face);
    Finish finish = face.finish;
    for (const Corner& corner : std::span(&corners[face.first], face.count)) {
      const Color color = (corner.color * face.brightness).WithAlpha(corner.color.a);
      vertices.push_back({corner.position, normal, color, corner.uv, face.glow});
      // One translucent corner turns the whole face to glass if its material is still Lit. Glass
      // then casts no shadow, whatever Paint has set.
      if (color.a < 1 && finish.material == Material::Lit) finish.material = Material::Glass;
    }
    if (finish.material == Material::Glass) finish.castsShadow = false;
    for (std::uint32_t i = 2; i < face.count; ++i) {
      indices.insert(indices.end(), {first, first + i - 1, first + i});
      finishes.push_back(finish);
    }
  }
  return std::make_shared<const Mesh>(std::move(vertices), indices, finishes);
}

}  // namespace millrace
