/*
 * Moves one item along a path at constant speed and calls back at the end. Each SetData turns its
 * route into a list of points for Ride, which places the item and starts the tween.
 */
#include "world/ground/wood_in_conveyor_view_base.h"

#include "economy/factory/factory_mgr.h"
#include "engine/tween/tweens.h"
#include "roads/spline_path.h"

namespace millrace {
namespace {

constexpr float kSpeed = 2;
constexpr Vec3 Y_OFFSET{0, 0.1f, 0};

// Works on a copy, so the spline's own points stay as they are for the next item.
std::vector<Vec3> Shifted(std::vector<Vec3> points, Vec3 offset) {
  for (Vec3& point : points) point += offset;
  return points;
}

}  // namespace

void WoodInConveyorViewBase::SetData(const TransData& initData, const SplinePath& splinePath) {
  std::vector<Vec3> points = splinePath.pathVector3;
  // The path starts from the given pose and not from the spline's first point. The offset is added
  // afterwards, so a pose at height 1 gives a path that begins at 1.1.
  if (!points.empty()) points.front() = initData.position;
  Ride(initData.position, Euler(initData.rotation), Shifted(std::move(points), Y_OFFSET));
}

void WoodInConveyorViewBase::SetData(Vec3 initPos, const SplinePath& splinePath, Vec3 offsetPos) {
  Ride(initPos, kNoRotation, Shifted(splinePath.pathVector3, offsetPos));
}

void WoodInConveyorViewBase::SetData(Vec3 initPos, std::span<const Vec3> path) {
  Ride(initPos, kNoRotation, {path.begin(), path.end()});
}

void WoodInConveyorViewBase::Ride(Vec3 start, Quat rotation, std::vector<Vec3> points) {
  ItemGO->SetActive(true);
  Trans->SetPose(start, rotation);
  const float duration = SplineExMethod::CalculateTotalLength(points) / kSpeed;
  moveTween_.Kill();
  // The callback may clear this item, which empties completeCallback while it is running, hence
  // the call through CallCopy.
  moveTween_ = tween::Path(Trans, std::move(points), duration)
                   .SetEase(Ease::Linear)
                   .SetOwner(this)
                   .OnComplete([this] { CallCopy(completeCallback, this); });
  // The boost must be applied to each new tween. It scales time and leaves the duration alone: 6
  // units last 3 seconds, or 1.5 under a boost of 2.
  RefreshSpeed();
}

void WoodInConveyorViewBase::RefreshSpeed() {
  moveTween_.SetTimeScale(FactoryMgr::Instance().GetBoostSpeedMul());
}

void WoodInConveyorViewBase::ClearData() {
  if (ItemGO) ItemGO->SetActive(false);
  moveTween_.Kill();
  completeCallback = {};
}

void WoodInConveyorViewBase::Destroy() {
  ClearData();
  if (ItemGO) ItemGO->Destroy();
}

}  // namespace millrace
