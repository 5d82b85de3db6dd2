#pragma once

#include <vector>

#include "engine/tween/tween.h"
#include "foundation/view/view_base.h"

namespace millrace {

class FactoryInfo;
class UpgradeHouseWindow;

// The workers' house. A tap opens its upgrade window, and a hint pulses over the roof while there
// is something to buy there. Workers appear at its door.
class FactoryHouseProxy : public ViewBase {
 public:
  explicit FactoryHouseProxy(Node* itemGO);

  void SetData(FactoryInfo* factoryInfo);
  void ClearData() override;

  bool HasWorkerUpgrade() const;
  bool HasTruckUpgrade() const;
  bool HasUpgradeableObject() const { return HasWorkerUpgrade() || HasTruckUpgrade(); }
  void RefreshUpgradeTips();

  // The opening tutorial takes the house away and then builds it before the player's eyes.
  void TempHideBuild();
  void PlayBuildAnim(Action onCallBack = {});
  void OnClick();
  // The house window as a truck's ways to it open it: on the trucks' page.
  void OpenTruckPage();
  // Turns the camera to the house, and leaves room for its window below.
  void LookAtHouse() const;

  // The first of equally near ones; empty when the house has none.
  Handle<Node> GetNearestSubmitPos(Vec3 pos) const;

  const Handle<Node> houseRoot;
  const Handle<Node> workerSpawnPos;

 private:
  Handle<UpgradeHouseWindow> OpenWindow();
  // The finished house, the rising one, or neither.
  void ShowModel(const Node* shown);

  Handle<Node> mainHouseTrans_;
  Handle<Node> aniHouseTrans_;
  Handle<Node> upgradeTipsTrans_;
  std::vector<Handle<Node>> submitPosList_;
  FactoryInfo* factoryInfo_ = nullptr;
  bool alwaysHideUpgradeTips_ = false;
  Tween buildTween_;
  Tween scaleTween_;
};

}  // namespace millrace
