/*
 * Moves logs one at a time from a wood source into a truck's bed. TryReceiveWood looks at the next
 * log, finds it a place and only then takes it from the source; PlaceWoodToCargo puts the real log
 * there and sends a copy flying after it. Update must go on while flights are active, because the
 * log is shown by the arrival of its copy.
 */
#include "recycle/trucks/factory_recycle_truck_cargo_module.h"

#include "engine/core/frame_time.h"
#include "engine/core/log.h"
#include "foundation/object_pool.h"
#include "recycle/wood_kinds.h"

namespace millrace {
namespace {

using Cargo = FactoryRecycleTruckCargoModule;

constexpr Vec3 kBedSize{1.1f, 2, 2.61f};

}  // namespace

Cargo::FactoryRecycleTruckCargoModule(Node* cargoRoot)
    : cargoRoot_(cargoRoot), cargoStorageModule_(kWoodCellSize, kBedSize) {}

Cargo::ReceiveWoodResult Cargo::TryReceiveWood(IFactoryRecycleStoredWoodSource& storage,
                                               Vec3 truckPosition, bool ignoreDistance) {
  if (!cargoRoot_ || isCargoFull_) return ReceiveWoodResult::Blocked;
  const auto next = storage.TryPeekNextOutputWood();
  // The test is one-sided: a truck at z 10 may take a log at z 6 but not one at 5.9, and a truck
  // at a lower z than the log passes.
  if (!next || (!ignoreDistance && truckPosition.z > next->worldZ + RECEIVE_DISTANCE_LIMIT)) {
    return ReceiveWoodResult::Blocked;
  }
  if (!TickTimer(receiveTimer_, RECEIVE_INTERVAL)) return ReceiveWoodResult::WaitInterval;

  const WoodKind* kind = FindWoodKind(next->woodKey);
  if (!kind) {
    Log::Error("FactoryRecycleTruckCargoModule 未找到木头尺寸：{}", next->woodKey);
    return ReceiveWoodResult::Blocked;
  }
  const std::optional<Vec3> place = cargoStorageModule_.TryAllocate(kind->size);
  // The first log without a place marks the bed full, even if a smaller one would still fit. Reset
  // lifts the mark; ClearData does not.
  isCargoFull_ = !place;
  const auto wood = place ? storage.TryRequestOutputStoredWood() : std::nullopt;
  if (!wood || !wood->saveGO) return ReceiveWoodResult::Blocked;
  PlaceWoodToCargo(*wood, *place);
  return ReceiveWoodResult::Success;
}

void Cargo::PlaceWoodToCargo(const FactoryRecycleStoredWoodOutputRequest& wood, Vec3 place) {
  const Handle<Node> log = wood.saveGO;
  // The copy is made while the log is still active, before it is hidden and moved.
  const Handle<Node> copy = Node::Instantiate(log, wood.spawnWorldPosition, wood.spawnWorldRotation,
                                              ObjectPool::Instance().TempFlyPool());
  log->SetActive(false);
  log->SetParent(cargoRoot_, Keep::LocalPose);
  LayWood(*log, place);
  loadedWoodList_.push_back(log);

  const float distance = Distance(wood.spawnWorldPosition, log->Position());
  // Flights of up to 16 units keep the base speed of 32. One of 24 units flies at 48, to arrive
  // within half a second.
  const float speed = std::max(RECEIVE_FLY_SPEED, distance / MAX_RECEIVE_FLY_DURATION);
  auto flight = std::make_unique<GeneralView_FlyAniVer>(copy, false);
  flight->FlyToTarget(log, speed, true, log->Rotation());
  flight->SetArrivedCallback(Guard(log, [log] { log->SetActive(true); }));
  flyViewLiteManager_.AddFlyAni(std::move(flight));
}

void Cargo::ClearData() {
  flyViewLiteManager_.ClearData();
  for (Node* log : std::exchange(loadedWoodList_, {})) ObjectPool::Instance().Recycle(log);
}

void Cargo::Reset() {
  ClearData();
  cargoStorageModule_.Clear();
  isCargoFull_ = false;
  receiveTimer_ = RECEIVE_INTERVAL;
}

}  // namespace millrace
