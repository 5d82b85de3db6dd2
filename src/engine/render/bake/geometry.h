#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace millrace {

// A model while it is being baked: flat, convex faces that can still be moved and painted.
class Geometry {
 public:
  struct Corner {
    Vec3 position = kZero;
    Vec2 uv{0};
    Color color;
  };
  struct Face {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    Finish finish;
    float brightness = 1;
    float glow = 0;
    bool continuesPrevious = false;  // Both are pieces of one flat surface.
  };
  using Outline = std::vector<Corner>;

  // Any simple, flat outline, clockwise from the front. Repeated corners are dropped, and so is an
  // outline without area.
  void AddPolygon(Outline outline, Color color);
  // The band of faces between two lines with equally many corners. Seen from the front with `lower`
  // at the bottom, they run from right to left.
  void AddBand(const Outline& lower, const Outline& upper, bool closed, Color color);
  void Append(const Geometry& other);
  // The same as appending one after the other, without the copies that growing would make.
  static Geometry Join(std::vector<Geometry> pieces);

  // A mirroring keeps the fronts of the faces outside.
  void Transform(const Mat4& matrix);
  void Triangulate();
  // Removes the faces whose normal has a lower y.
  void DropFacesBelow(float normalY);

  std::span<Corner> CornersOf(const Face& face) { return {&corners[face.first], face.count}; }
  Vec3 NormalOf(const Face& face) const;
  Bounds GetBounds() const;
  std::shared_ptr<const Mesh> ToMesh() const;

  std::vector<Corner> corners;  // Each belongs to one face.
  std::vector<Face> faces;

 private:
  void AddFace(std::span<const Corner> outline, Face face);
};

}  // namespace millrace
