#pragma once

#include "floors/machines/animated_machine_view.h"
#include "foundation/view/fly_view_lite_manager.h"
#include "foundation/view/trans_data.h"

namespace millrace {

class BuildViewBase;

// A machine that feeds itself: while idle it asks its station's rack for a log, flies that in and
// works it. What is seen is a copy of its child "ActiveModel", or "CreateAniModel" while it is
// built.
class WoodCoreMachineViewBase : public AnimatedMachineView {
 public:
  static constexpr float kWorkInterval = 0.2f;
  // A cycle is given up after this long, so the flight and the clip together must take less.
  static constexpr float kMaxWorkSeconds = 5;

  void SetData(bool playCreateAni) override;
  void ClearData() override;
  void Update() override;
  void RefreshSpeed() override;
  // False when the rack is empty.
  bool PlayOnceWork();

  const TransData woodOutPutData;  // Where the product leaves.

 protected:
  // `productModel` is the path of the product's picture in "ActiveModel".
  WoodCoreMachineViewBase(Node* itemGO, BuildViewBase& station, std::string_view productModel,
                          bool useParabola);

 private:
  void MakeWorkingCopy();
  void SetCreating(bool creating);
  void StartWork();
  void OnMachineComplete() override;
  void ShowWood(bool show);

  BuildViewBase& buildViewBase_;
  const std::string_view productModel_;
  const bool useParabola_;
  const Handle<Node> baseAniModelGO_;
  const Handle<Node> createAniModel_;
  const Handle<Node> woodInput_;
  Handle<Node> aniModelCopyGO_;
  Handle<Node> woodModel1_;
  Handle<Node> woodModel2_;
  FlyViewLiteManager flyViewLiteManager_;
  float gapTime_ = 0;        // Since it last asked for a log.
  float autoFixedWork_ = 0;  // Since it took one.
};

// A saw of floor 2. Logs reach it in an arc.
class WoodMachineView_1 final : public WoodCoreMachineViewBase {
 public:
  WoodMachineView_1(Node* itemGO, BuildViewBase& station)
      : WoodCoreMachineViewBase(itemGO, station, "AnimRoot/wood_1_Scale", true) {}
};

// A stick mill of floor 6. Logs reach it in a straight line.
class WoodMachineView_3 final : public WoodCoreMachineViewBase {
 public:
  WoodMachineView_3(Node* itemGO, BuildViewBase& station)
      : WoodCoreMachineViewBase(itemGO, station, "AnimRoot/wood_3_Scale", false) {}
};

}  // namespace millrace
