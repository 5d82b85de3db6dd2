#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace millrace {

class Button;
class FloorInfo;
class FloorView;
class Image;
class Text;
class UiParticles;

// A station's pad: a panel in the world that opens on a tap and shows the floor's level, income and
// upgrade price. While it is closed, a hint above it says when there is something to buy.
class FloorUI : public Tracked {
 public:
  explicit FloorUI(Node* itemGO);

  // A view without a model is logged and leaves the pad unbound.
  void SetData(FloorView* floorView);
  void ClearData();
  void Refresh();
  void RefreshIncome();
  // Ignored while the pad is opening or closing.
  void SetOpen(bool open);

  const Handle<Node> ItemGO;
  const Handle<Node> Trans;
  bool isOpen = false;

 private:
  void RefreshHints();
  void RefreshPanel();
  void OnClickAreaClick();
  void OnUpgradeClick();
  void OnResetClick();

  FloorView* floorView_ = nullptr;
  FloorInfo* floorInfo_ = nullptr;

  Handle<Node> coreGO_;
  Handle<Text> txtLevel_;
  Handle<Text> txtCost_;
  Handle<Text> txtIncome_;
  Handle<Node> fillBG_;
  Handle<Image> imgFill_;
  Handle<Image> imgMedal_;
  Handle<Button> btnReset_;
  Handle<Button> btnUpgrade_;
  Handle<Node> btnUpgrade_Inactive_;
  Handle<UiParticles> psCoin_;
  std::vector<Handle<Node>> starList_;
  Handle<Node> tipsTotalGO_;
  Handle<Node> upgradeTipsGO_;
  Handle<Node> resetTipsGO_;

  Tween scaleTween_;  // The hint's pulse or the upgrade button's, never both.
  Tween openTween_;
};

}  // namespace millrace
