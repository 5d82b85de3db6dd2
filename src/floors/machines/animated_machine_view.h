#pragma once

#include "engine/tween/tween.h"
#include "floors/i_wood_machine.h"
#include "foundation/view/view_base.h"

namespace millrace {

class Animator;

// A machine whose cycle is a clip. A flag of its animator starts the clip, and the clip's two
// events deliver the product and end the cycle, so the clip's length decides the output.
class AnimatedMachineView : public ViewBase, public IWoodMachine {
 public:
  static constexpr float kBuildSeconds = 2;

  void SetData(bool playCreateAni) override;
  // Hides it. Its clip's events no longer reach it.
  void ClearData() override;
  void InitWoodCompleteCallBack(std::function<void(IWoodMachine&)> callBack) override {
    woodCompleteCallback_ = std::move(callBack);
  }
  void RefreshSpeed() override;

  bool IsIdle() const { return !isWorking_ && !isCreating_; }

 protected:
  AnimatedMachineView(Node* itemGO, std::string_view workFlag)
      : ViewBase(itemGO), workFlag_(workFlag) {}

  // Takes the Animator and the WoodMachineAniBehavior of that node.
  void Attach(Node& animRoot);
  void StartClip();
  virtual void OnMachineWoodComplete();
  virtual void OnMachineComplete();

  Handle<Animator> animRoot_;
  Tween unlockAniTween_;
  bool isWorking_ = false;
  bool isCreating_ = false;

 private:
  void Detach();

  std::string_view workFlag_;
  std::function<void(IWoodMachine&)> woodCompleteCallback_;
};

}  // namespace millrace
