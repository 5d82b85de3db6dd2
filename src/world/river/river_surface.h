#pragma once

#include "engine/scene/component.h"
#include "world/river/river_polygon.h"

namespace millrace {

// An authored piece of water: an outline in its node's x and z, on a level plane.
class RiverSurface : public Component {
 public:
  static constexpr float kWaterLevel = -2.25f;

  const RiverPolygon& Outline() const { return outline_; }
  bool HasValidPolygon() const { return outline_.IsPolygon(); }
  Rect GetLocalBounds() const { return outline_.Bounds(); }
  // The plane's height in the node's space.
  float RiverY() const { return riverY_; }
  // Changes with every edit, so that what was derived from the outline can be made again.
  int ConfigVersion() const { return configVersion_; }
  void MarkConfigDirty() { ++configVersion_; }

  Vec2 WorldToLocalPointXZ(Vec3 world) const;
  // On the plane.
  Vec3 GetWorldPoint(Vec2 local) const;
  // Nothing is inside an outline that is no polygon.
  bool ContainsLocalPoint(Vec2 local) const { return outline_.Contains(local); }
  // At any height.
  bool ContainsWorldPoint(Vec3 world) const;

 protected:
  RiverPolygon& EditOutline() {
    MarkConfigDirty();
    return outline_;
  }

  RiverPolygon outline_;
  float riverY_ = kWaterLevel;

 private:
  int configVersion_ = 0;
};

}  // namespace millrace
