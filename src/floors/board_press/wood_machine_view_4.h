#pragma once

#include <memory>
#include <vector>

#include "floors/board_press/wood_machine_view4_sub_work_view.h"
#include "foundation/view/view_base.h"
#include "roads/spline_path.h"

namespace millrace {

class Animator;
class BuildView_4;
class ParticleSystem;
class WoodInConveyorViewBase;

// Floor 8's cutter. It takes each block off the forklift and cuts it into pads, which are paid for
// at once and ride over the river to floor 10, or into the river when that has no room. It never
// makes the forklift wait: at speed, a cut begins before the last one has ended.
class WoodMachineView_4 final : public ViewBase {
 public:
  WoodMachineView_4(Node* itemGO, BuildView_4& buildView_4);

  // Drops the cuts under way.
  void ClearData() override;
  void AutoGetBigWood();
  // Starts a cut of a block that lies at this pose.
  void GetBigWood(const TransData& pose);
  void CreateWoodPad();
  // Shows the model of that upgrade step alone.
  void RefreshStepModel(int lv);
  void RefreshSpeed();

  const Handle<Node> bigWoodTargetPos;     // A block's middle when it touches the blade.
  const Handle<Node> bigWoodCutTargetPos;  // The blade.

 private:
  void RemoveCut(WoodMachineView4_SubWorkView* cut);
  void CompleteBuild5Conveyor(WoodInConveyorViewBase* pad);
  void CompleteDropConveyor(WoodInConveyorViewBase* pad);

  BuildView_4& buildView_4_;
  const SplinePath convey_Drop_path_;
  const SplinePath convey_ToBuild5_path_;
  const Handle<ParticleSystem> workFX_;
  std::vector<Handle<Node>> stepModelList_;
  std::vector<std::unique_ptr<WoodMachineView4_SubWorkView>> subWorkViewList_;
};

}  // namespace millrace
