#pragma once

#include <optional>

#include "engine/tween/tween.h"
#include "foundation/view/view_base.h"
#include "roads/spline_path.h"

namespace millrace {

class WoodMachineView_4_1;

// Carries blocks from floor 8's press to its cutter in a three-point turn. Both of its paths begin
// where it waits: "path0" leads straight to the press, "path1" round a bend to the cutter, and it
// comes back along each in reverse.
class ForkliftView final : public ViewBase {
 public:
  enum class ForkliftStatus { None, Wait, MoveToGet, MoveToSubmit, WaitSubmit, BackToWait };

  ForkliftView(Node* itemGO, WoodMachineView_4_1& woodMachineView_4_1);

  // Parks it, empty.
  void SetData();
  // Stops it where it is.
  void ClearData() override { forkliftTween_.Kill(); }
  void Update();
  void RefreshSpeed();

  bool IsBigWoodReady() const { return forkliftStatus_ == ForkliftStatus::WaitSubmit; }
  // While it waits at the cutter: gives up its load, whose pose this is, and starts back.
  std::optional<TransData> TrySubmitBigWood();
  ForkliftStatus Status() const { return forkliftStatus_; }

 private:
  void AutoSearchBigWood();
  void MoveToGetBigWood();
  void MoveToSubmit();
  void BackToWait();
  Tween Reverse(const SplinePath& path, float seconds) const;
  void Drive(ForkliftStatus status, Tween trip, Action onArrived);

  WoodMachineView_4_1& woodMachineView_4_1_;
  const SplinePath path0_;
  const SplinePath path1_;
  const Handle<Node> forkliftTrans_;
  const Handle<Node> wood_4_0_;  // The load.
  Tween forkliftTween_;
  ForkliftStatus forkliftStatus_ = ForkliftStatus::None;
  float autoSearchBigWoodTime_ = 0;
};

}  // namespace millrace
