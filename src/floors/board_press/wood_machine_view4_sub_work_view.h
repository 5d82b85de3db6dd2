#pragma once

#include "engine/tween/tween.h"
#include "foundation/view/trans_data.h"

namespace millrace {

class BuildView_4;

// One cut of floor 8's cutter: a block slides up to the blade and shrinks into it, while its pads
// come out on the other side.
class WoodMachineView4_SubWorkView : public Tracked {
 public:
  static constexpr int kPadsPerBlock = 8;

  explicit WoodMachineView4_SubWorkView(BuildView_4& buildView_4) : buildView_4_(buildView_4) {}

  void PlayCutAni(const TransData& pose, Action onComplete);
  void RefreshSpeed();
  // Ends the cut where it is, and gives the block back to the pool.
  void ClearData();

 private:
  void SetPushing(bool pushing);

  BuildView_4& buildView_4_;
  Handle<Node> tempBigWoodGO_;
  Tween cutAniTween_;
  bool isPushing_ = false;
};

}  // namespace millrace
