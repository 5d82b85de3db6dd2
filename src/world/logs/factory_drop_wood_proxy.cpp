/*
 * Owns the logs of a factory and moves them between an active and an idle list. DropNewWood finds
 * a landing spot, takes an idle log or builds one on a pooled node, launches it and appends it to
 * the active list, which Update ticks and the searches scan. A log that hides itself comes back
 * through ClearWood, so the active list can shrink in the middle of a loop over it.
 */
#include "world/logs/factory_drop_wood_proxy.h"

#include "characters/workers/worker_view.h"
#include "engine/core/frame_time.h"
#include "engine/math/random.h"
#include "engine/nav/nav_mesh.h"
#include "foundation/object_pool.h"
#include "world/factory_view.h"
#include "world/logs/drop_wood_view.h"
#include "world/workers/factory_worker_proxy.h"

namespace millrace {
namespace {

constexpr float kArcHeight = 2;
constexpr float kFlightSeconds = 0.5f;
constexpr float kLyingSeconds = 30;
constexpr float kRestingHeight = 0.2f;

// The fan in which a landing spot is looked for.
constexpr float kSearchStep = 0.5f;
constexpr int kTriesPerStep = 3;
constexpr float kNearHalfWidth = 0.2f;
constexpr float kFarHalfWidth = 2;
constexpr float kJitter = 0.2f;

Vec3 TowardOrigin(Vec3 point) {
  const Vec3 inward = Flat(-point);
  // Within 0.01 of the origin (0.0001 squared) the inward direction is too short to be of use, so
  // a random one stands in.
  return Normalized(SqrLength(inward) < 0.0001f ? Flat(Rng().InsideUnitSphere()) : inward);
}

}  // namespace

FactoryDropWoodProxy::FactoryDropWoodProxy(FactoryView& factoryView) : factoryView_(factoryView) {}
FactoryDropWoodProxy::~FactoryDropWoodProxy() = default;

// Backward, because a log may leave the list in its own tick.
void FactoryDropWoodProxy::Update() {
  const float deltaTime = FrameTime::Delta();
  for (std::size_t i = activeDropWoodViewList_.size(); i-- > 0;) {
    activeDropWoodViewList_[i]->Tick(deltaTime);
  }
}

void FactoryDropWoodProxy::ClearData() {
  for (const auto& wood : totalDropWoodViewList_) wood->RecycleToObjectPool();
  // The two lists of plain pointers are emptied before the owning list destroys the logs they
  // point to.
  activeDropWoodViewList_.clear();
  inactiveDropWoodViewList_.clear();
  totalDropWoodViewList_.clear();
}

DropWoodView* FactoryDropWoodProxy::DropNewWood(Vec3 spawnPos) {
  // The spot is looked for before a log is taken, since a log taken from the idle list and not
  // launched would be in neither list.
  const std::optional<Vec3> landing = SearchDropPlacePos(spawnPos);
  DropWoodView* wood = landing ? TakeIdleWood() : nullptr;
  if (!wood) return nullptr;
  wood->SetData(spawnPos, *landing, kArcHeight, kFlightSeconds, kLyingSeconds);
  activeDropWoodViewList_.push_back(wood);
  return wood;
}

DropWoodView* FactoryDropWoodProxy::TakeIdleWood() {
  while (!inactiveDropWoodViewList_.empty()) {
    DropWoodView* wood = inactiveDropWoodViewList_.back();
    inactiveDropWoodViewList_.pop_back();
    // A log whose node is gone is dropped from the idle list for good, though its object stays in
    // the owning list until ClearData.
    if (wood->ItemGO) return wood;
  }
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> node = pool.Get("Other/Wood", "wood_0", pool.TempDropPool(), false);
  if (!node) return nullptr;
  return totalDropWoodViewList_.emplace_back(std::make_unique<DropWoodView>(node, *this)).get();
}

void FactoryDropWoodProxy::ClearWood(DropWoodView& wood) {
  // Only a log that was really active becomes idle, so a repeated call cannot list it twice and
  // have it handed out for two drops.
  if (std::erase(activeDropWoodViewList_, &wood) > 0) inactiveDropWoodViewList_.push_back(&wood);
}

void FactoryDropWoodProxy::CheckAllWoodValid() {
  // Loops over a copy, because clearing a log erases it from the active list.
  for (DropWoodView* wood : std::vector(activeDropWoodViewList_)) {
    if (!IsPointOnNavmesh(wood->Position())) wood->ClearData();
  }
}

std::optional<FactoryDropWoodProxy::Nearest> FactoryDropWoodProxy::TryGetNearestDropWoodView(
    Vec3 originPos, const SampleSpatialSearch::Filter<DropWoodView>& filter) const {
  return SampleSpatialSearch::TryGetNearest(activeDropWoodViewList_, originPos, nullptr,
                                            XFilter::Any, filter);
}

std::optional<FactoryDropWoodProxy::Nearest> FactoryDropWoodProxy::TryReSearchNearestDropWoodView(
    Vec3 originPos, const DropWoodView* current, XFilter xFilter) const {
  const auto search = [&](XFilter side) {
    return SampleSpatialSearch::TryGetNearest(activeDropWoodViewList_, originPos, current, side);
  };
  // The side applies to `current` too: a claim on the other side loses to any free log on the
  // wanted side, however far that is. With Any there is no second search, as it would repeat the
  // first.
  const std::optional<Nearest> nearest = search(xFilter);
  return nearest || xFilter == XFilter::Any ? nearest : search(XFilter::Any);
}

XFilter FactoryDropWoodProxy::GetTargetX() const {
  const FactoryWorkerProxy& workforce = *factoryView_.factoryWorkerProxy;
  const std::vector<WorkerView*> fetching = workforce.GetAllWorkerViewInGet();
  const auto right = std::ranges::count_if(
      fetching, [](const WorkerView* worker) { return worker->Trans->Position().x > 0; });
  // With a maximum of 10, half is 5, so 6 fetchers on one side are needed to choose it. The
  // measure is the maximum, not the number now fetching: 4 out of 4 on the right still give Any. A
  // worker at exactly x = 0 counts as left.
  const int half = workforce.GetMaxCount() / 2;
  if (right > half) return XFilter::GreaterThanZero;
  return std::ssize(fetching) - right > half ? XFilter::LessThanZero : XFilter::Any;
}

std::optional<Vec3> FactoryDropWoodProxy::SearchDropPlacePos(Vec3 spawnPos) {
  // The far range comes first and the near one is a fallback. At three tries a step, that is up to
  // 21 tries from 2 to 5 and then 9 from 1 to 2.
  const std::optional<Vec3> spot = SearchRangeAlongLine(spawnPos, 2, 5);
  return spot ? spot : SearchRangeAlongLine(spawnPos, 1, 2);
}

std::optional<Vec3> FactoryDropWoodProxy::SearchRangeAlongLine(Vec3 spawnPos, float minDist,
                                                               float maxDist) {
  const Vec3 inward = TowardOrigin(spawnPos);
  // The inward direction turned by a right angle on the ground, so `lateral` moves a spot across
  // the line.
  const Vec3 side{inward.z, 0, -inward.x};
  for (float distance = minDist; distance <= maxDist; distance += kSearchStep) {
    // For the range 2 to 5, the half width is 0.2 at distance 2, 1.1 at 3.5 and 2 at 5.
    const float half = Lerp(kNearHalfWidth, kFarHalfWidth, InverseLerp(minDist, maxDist, distance));
    for (int i = 0; i < kTriesPerStep; ++i) {
      const float lateral = Rng().Range(-half, half);
      const float jitter = Rng().Range(-kJitter, kJitter);
      const Vec3 spot = Flat(spawnPos) + inward * (distance + jitter) + side * lateral;
      if (IsPointOnNavmesh(spot)) return WithY(spot, kRestingHeight);
    }
  }
  return std::nullopt;
}

bool FactoryDropWoodProxy::IsPointOnNavmesh(Vec3 point) {
  constexpr float kToleranceSqr = 0.1f;
  const std::optional<Vec3> nearest = NavMesh::Nearest(point, 1);
  // Height counts in this distance as well. A log resting at 0.2 above a mesh at height 0 uses up
  // 0.04 of the 0.1, which leaves it about 0.24 of sideways offset.
  return nearest && SqrDistance(*nearest, point) < kToleranceSqr;
}

std::optional<Vec3> FactoryDropWoodProxy::TryGetNearestPointOnNavmesh(Vec3 origin,
                                                                      float maxDistance) {
  return NavMesh::Nearest(origin, maxDistance);
}

}  // namespace millrace
