#pragma once

#include "floors/board_press/forklift_view.h"
#include "foundation/view/fly_view_lite_manager.h"

namespace millrace {

class BuildView_4;
class ParticleSystem;

// Floor 8's press. It draws one log a second from the rack, makes a block ("big wood") of every
// four, and slides it out to where the forklift fetches it. Only one block lies there at a time.
class WoodMachineView_4_1 final : public ViewBase {
 public:
  static constexpr int kLogsPerBlock = 4;
  static constexpr int kMaxRawWoodCount = 16;

  WoodMachineView_4_1(Node* itemGO, BuildView_4& buildView_4);

  void SetData() { forkliftView.SetData(); }
  // Logs in flight go back to the rack; those that have arrived stay for the next visit.
  void ClearData() override;
  void Update();
  void RefreshSpeed();

  // From 1 at the first upgrade step to 2 at the last.
  float GetLocalSpeedMul() const;
  bool IsBigWoodReady() const { return tempWood4IsReady_; }
  // False until the block has slid all the way out.
  bool TryGetBigWood();
  // Logs taken from the rack and not yet pressed, those in flight included.
  int RegRawWoodCount() const { return regRawWoodCount_; }
  bool CanRegWood() const { return regRawWoodCount_ < kMaxRawWoodCount; }

  ForkliftView forkliftView;

 private:
  // A log is registered when it leaves the rack, and added when it arrives.
  bool TryRegWood();
  void AddWood() { curRawWoodCount_ = std::min(curRawWoodCount_ + 1, kMaxRawWoodCount); }
  // False, and nothing changes, unless that many have arrived.
  bool TryRemoveWood(int count);
  void AutoGetWood();
  void AutoCreateBigWood();
  void ClearPendingRawWood();

  BuildView_4& buildView_4_;
  const Handle<Node> woodTargetPos_;
  const Handle<Node> newWood4StartTrans_;
  const Handle<Node> newWood4WaitTrans_;
  const Handle<Node> tempWood4Trans_;
  const Handle<ParticleSystem> wood0WorkFX_;
  FlyViewLiteManager flyViewLiteManager_;
  Tween createBigWoodTween_;

  int regRawWoodCount_ = 0;
  int curRawWoodCount_ = 0;  // Those that have arrived.
  float autoGetWoodTime_ = 0;
  bool hasTempWood4_ = false;
  bool tempWood4IsReady_ = false;
};

}  // namespace millrace
