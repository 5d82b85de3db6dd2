#pragma once

#include "engine/math/math.h"

namespace millrace {

class FactoryView;

// A piece of flat ground as seen from the middle of the ring: how near and how far it lies, and
// the angles that it covers, in degrees as the ring turns (YawFromX). Trucks drive toward smaller
// angles.
struct RingPatch {
  // A rectangle on the ground, `halfSize` across and along `forward`. It must not cover the origin.
  static RingPatch Of(Vec3 center, Vec3 forward, Vec2 halfSize);

  float nearest = 0;
  float farthest = 0;
  float bearing = 0;
  float halfArc = 0;
};

// The lane in which the harvest trucks drive round, for whatever has to cross it: they never stop,
// so the others wait for them. Each truck's TruckReach says how much room it takes.
class TruckRingLane {
 public:
  // From the origin; empty while no truck drives.
  struct Band {
    float inner = 0;
    float outer = 0;
    bool operator==(const Band&) const = default;
  };

  explicit TruckRingLane(const FactoryView& factory) : factory_(factory) {}

  // What the trucks that drive now take between them.
  Band Lane() const;
  static bool Touches(const RingPatch& patch, Band band) {
    return band.outer > 0 && patch.farthest >= band.inner && patch.nearest <= band.outer;
  }
  // Whether no truck is over it at any time from `from` to `to` seconds from now, as the ring turns
  // now.
  bool StaysClear(const RingPatch& patch, float from, float to) const;

 private:
  const FactoryView& factory_;
};

}  // namespace millrace
