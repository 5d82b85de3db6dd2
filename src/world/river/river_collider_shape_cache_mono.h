#pragma once

#include "world/river/river_surface.h"

namespace millrace {

// The banks of the river, as far as logs that drift without physics need to know them.
class RiverColliderShapeCacheMono : public RiverSurface {
 public:
  template <class Point>
  struct Evaluation {
    bool isInside;
    Point closest;  // The point itself when it is in the river, else the nearest one on a bank.
  };

  // The outline that was enabled last, until it is disabled.
  static RiverColliderShapeCacheMono* ActiveCache();
  // That one if it is usable; else the usable one nearest to `world`; else null.
  static RiverColliderShapeCacheMono* FindNearest(Vec3 world);

  // It runs, and has at least two points.
  bool IsValidRiverShape() const { return IsRunning() && HasValidLine(); }
  bool HasValidLine() const { return outline_.IsLine(); }

  // All three give nothing for an outline of fewer than two points.
  std::optional<Evaluation<Vec2>> TryEvaluateLocalPointFast(Vec2 local) const;
  std::optional<Evaluation<Vec3>> TryEvaluateWorldPointFast(Vec3 world) const;
  // On a bank, even for a point in the river.
  std::optional<Vec3> TryGetClosestWorldPoint(Vec3 world) const;
  // The least and the greatest x of the water; nothing where the river has no width.
  std::optional<Vec2> TryGetLocalXRangeAtZFast(float localZ) const {
    return outline_.XRangeAt(localZ);
  }
  bool ContainsWorldPointXZ(Vec2 world) const { return WorldOutline().Contains(world); }

  void SetPoint(int index, Vec2 point) { EditOutline().SetPoint(index, point); }
  void InsertPoint(int index, Vec2 point) { EditOutline().InsertPoint(index, point); }
  void RemovePoint(int index) { EditOutline().RemovePoint(index, 2); }

  void Describe(Fields& field) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  RiverPolygon WorldOutline() const;
};

}  // namespace millrace
