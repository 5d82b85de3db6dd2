#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace millrace {

class FactoryView;
class FloorInfo;
class Image;
class Text;

// The panel that hovers over the plot of the first floor not yet unlocked. It offers the building,
// or first a permit and then a countdown that can be skipped. A floor without an unlock spot, such
// as a truck, has no panel.
class FactoryUI : public Tracked {
 public:
  explicit FactoryUI(Node* itemGO);

  void SetData(FactoryView* factoryView);
  void ClearData();
  void RefreshUI();
  // The permit and its countdown only.
  void RefreshUnlock();

  // "1:05:09"; the hours go past 24.
  static std::string CountdownText(float seconds);

  const Handle<Node> ItemGO;

 private:
  // Chooses the floor anew; false when there is none.
  bool IsCanRefresh();
  bool CanUnlock() const;
  void ShowUnlockCost(Text* label) const;
  void RefreshWaitCutDown();
  void RefreshIcon();
  void RefreshUnlockButton();
  void RefreshAnim();

  void OnGoldChange();
  void Unlock();
  void OnSkipClick();
  void OnADClick();
  void SuccessAD();

  FactoryView* factoryView_ = nullptr;
  FloorInfo* floorInfo_ = nullptr;

  Handle<Node> lock_;
  Handle<Node> btnUnlock_;
  Handle<Node> btnUnlock_Inactive_;
  Handle<Text> txtCost_;

  Handle<Node> timeLock_;
  Handle<Node> buildingPermit_;
  Handle<Node> btnBuilding_;
  Handle<Text> txtBuildingCost_;

  Handle<Node> buildingPermitPending_;
  Handle<Text> txtTime_;
  Handle<Image> imgTimeFill_;
  Handle<Text> txtSkipCost_;

  TaskHandle coDelayAnim_;
  Tween scaleTween_;
};

}  // namespace millrace
