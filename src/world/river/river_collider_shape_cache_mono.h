#pragma once

#include "world/river/river_surface.h"

namespace millrace {

// The banks of the river, as far as logs that drift without physics need to know them.
class RiverColliderShapeCacheMono : public RiverSurface {
 public:
  // The outline that was enabled last, if it is still usable; else the usable one nearest to
  // `world`; else null.
  static RiverColliderShapeCacheMono* FindNearest(Vec3 world);

  // It runs, and has at least two points.
  bool IsValidRiverShape() const { return IsRunning() && outline_.IsLine(); }
  // The point itself when it is in the river, else the nearest one on a bank.
  Vec2 ClampLocalPoint(Vec2 local) const;
  // The point `share` of the way across the river at that z, which is held to the river's length.
  Vec2 GetLocalPointAcross(float localZ, float share) const;

  void SetPoint(int index, Vec2 point) { EditOutline().SetPoint(index, point); }
  void InsertPoint(int index, Vec2 point) { EditOutline().InsertPoint(index, point); }
  void RemovePoint(int index) { EditOutline().RemovePoint(index, 2); }

  void Describe(Fields& field) override;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace millrace
