#include "world/workers/lane_walkers.h"

#include "characters/character_view.h"
#include "characters/movement/character_move_component.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/path_agent.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

constexpr float kStep = 0.25f;  // Between the points of a path that are tried.
// How near the lane a worker decides, more than a frame's walk at the highest speed.
constexpr float kDecideAhead = 0.6f;
// A path that stays this long off the lane has left it.
constexpr float kOffLane = 2;
// It may walk a little slower than at its top speed, round corners and others, and start a frame
// late.
constexpr float kSlowerBy = 1.1f;
constexpr float kSpareSeconds = 0.3f;
// How far one in the way looks for ground to step onto, and how near to that point it must be.
constexpr float kStepOut = 0.5f;
constexpr float kStepOutSlack = 0.2f;
// How far on one that walks beside its path may still be beside it, less and less.
constexpr float kBackOnPath = 2;

RingPatch FootprintAt(Vec3 position, Vec3 forward) {
  return RingPatch::Of(position, SqrLength(Flat(forward)) > 0 ? forward : kForward,
                       LaneWalkers::kWalkerHalfSize);
}

RingPatch FootprintAt(const Polyline& path, float distance) {
  return FootprintAt(path.At(distance), path.At(distance + kStep) - path.At(distance - kStep));
}

// From the path to `beside` of it, for one that walks beside its path, as when it makes way for
// another: it may be anywhere between as it comes back.
RingPatch FootprintAt(const Polyline& path, float distance, Vec3 beside) {
  const Vec3 forward = Normalized(Flat(path.At(distance + kStep) - path.At(distance - kStep)));
  if (forward == kZero) return FootprintAt(path, distance);
  const Vec3 side{forward.z, 0, -forward.x};
  const float across = glm::dot(Flat(beside), side);
  return RingPatch::Of(path.At(distance) + side * (across / 2), forward,
                       LaneWalkers::kWalkerHalfSize + Vec2{std::abs(across) / 2, 0});
}

}  // namespace

void LaneWalkers::Update(CharacterView& worker) const {
  CharacterMoveComponent* move = worker.GetMoveComponent();
  const PathAgent* agent = move ? move->WayfindAgent() : nullptr;
  if (!agent) return;
  const TruckRingLane::Band band = lane_.Lane();
  if (band.outer <= 0) return;
  if (const std::optional<Vec3> drift = HoldFor(*agent, band)) move->Hold(*drift);
}

// From where it steps onto the lane until it is off it again, each point of its way must stay clear
// while it may be there; where its path ends on the lane, until it could have walked back off.
std::optional<Vec3> LaneWalkers::HoldFor(const PathAgent& agent, TruckRingLane::Band band) const {
  const Polyline* path = agent.Path();
  if (!path || !agent.canMove || agent.maxSpeed <= 0) return std::nullopt;
  const float here = agent.Travelled();
  const float left = path->Length() - here;
  if (left <= 0) return std::nullopt;

  const Node& node = agent.GetNode();
  const RingPatch standing = FootprintAt(node.Position(), node.Forward());
  // The path itself may pass just outside a truck's reach while the worker beside it is in it. Far
  // ahead it is back on its path: judged as beside it all the way, one that stepped aside would
  // wait for trucks that pass well clear of its way.
  const Vec3 beside = node.Position() - path->At(here);
  const bool onLaneNow = TruckRingLane::Touches(standing, band);
  float entry = onLaneNow ? 0 : -1;
  float lastOnLane = entry;
  for (float ahead = std::min(kStep, left);; ahead = std::min(ahead + kStep, left)) {
    const RingPatch footprint =
        FootprintAt(*path, here + ahead, beside * std::max(1 - ahead / kBackOnPath, 0.f));
    const bool onLane = TruckRingLane::Touches(footprint, band);
    if (onLane) {
      if (entry < 0) entry = ahead;
      lastOnLane = ahead;
      const float early = ahead / agent.maxSpeed;
      float late = early * kSlowerBy + kSpareSeconds;
      if (ahead >= left) late += (ahead - entry) / agent.maxSpeed * kSlowerBy;
      if (!lane_.StaysClear(footprint, early - kSpareSeconds, late)) {
        return onLaneNow ? StepAside(agent, standing) : kZero;
      }
    } else if (entry < 0 ? ahead > kDecideAhead : ahead - lastOnLane > kOffLane) {
      return std::nullopt;
    }
    if (ahead >= left) return std::nullopt;
  }
}

// Toward the middle, off the lane, where the ground allows; else the way that the trucks leave
// alone longest, or it stands if that is best; it walks on only when nothing stays clear at all.
std::optional<Vec3> LaneWalkers::StepAside(const PathAgent& agent,
                                           const RingPatch& standing) const {
  const Vec3 position = agent.GetNode().Position();
  const Vec3 inward = -Normalized(Flat(position));
  std::optional<Vec3> best;
  float bestClear = ClearFor(standing);
  for (const float turn : {0.f, 45.f, -45.f, 90.f, -90.f, 135.f, -135.f, 180.f}) {
    const Vec3 way = Euler(0, turn, 0) * inward;
    const Vec3 there = position + way * kStepOut;
    if (!NavMesh::Nearest(there, kStepOutSlack)) continue;
    const float clear = ClearFor(FootprintAt(there, way));
    if (clear < bestClear || (best && clear == bestClear)) continue;
    best = way * agent.maxSpeed;
    bestClear = clear;
  }
  if (best) return best;
  if (bestClear > 0) return kZero;
  return std::nullopt;
}

float LaneWalkers::ClearFor(const RingPatch& patch) const {
  float clear = 0;
  for (const float seconds : {0.25f, 0.5f, 1.f, 2.f, 4.f}) {
    if (!lane_.StaysClear(patch, 0, seconds)) break;
    clear = seconds;
  }
  return clear;
}

}  // namespace millrace
