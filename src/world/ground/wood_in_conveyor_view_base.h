#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/tween/tween.h"
#include "foundation/view/trans_data.h"
#include "foundation/view/view_base.h"

namespace millrace {

class SplinePath;

// A log or a product riding a conveyor, at two units a second of boosted time.
class WoodInConveyorViewBase : public ViewBase {
 public:
  using Callback = std::function<void(WoodInConveyorViewBase*)>;

  using ViewBase::ViewBase;

  // From the pose through the spline's points after the first, a little above the belt.
  void SetData(const TransData& initData, const SplinePath& splinePath);
  // Through every point of the spline, shifted by `offsetPos`.
  void SetData(Vec3 initPos, const SplinePath& splinePath, Vec3 offsetPos);
  void SetData(Vec3 initPos, std::span<const Vec3> path);
  // Hides it, stops it and drops the callback.
  void ClearData() override;
  void Destroy();
  void RefreshSpeed();

  std::string key;            // The name of its model.
  Callback completeCallback;  // At the end of the path. It may clear this item.

 private:
  void Ride(Vec3 start, Quat rotation, std::vector<Vec3> points);

  Tween moveTween_;
};

}  // namespace millrace
