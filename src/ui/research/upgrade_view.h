#pragma once

#include "engine/scene/node.h"

namespace millrace {

class Image;
class PointerTarget;
class Text;
class UpgradeInfo;

// The cell of one research line. As the list scrolls it is bound to other lines.
class UpgradeView : public Component {
 public:
  void SetData(UpgradeInfo& upgradeInfo);

 private:
  void Awake() override;
  void RefreshButtons();
  void OnUpgradeClick();
  void OnAdsClick();

  Handle<UpgradeInfo> upgradeInfo_;
  Handle<Image> imgIcon_;
  Handle<Image> imgFill_;
  Handle<Text> txtLv_;
  Handle<Text> txtName_;
  Handle<Text> txtDesc_;
  Handle<Text> txtEffect_;
  Handle<Text> txtCost_;
  Handle<Text> txtAds_;
  Handle<Node> over_;
  Handle<Node> unactive_;
  Handle<PointerTarget> btnUpgrade_;
  Handle<PointerTarget> btnAds_;
};

}  // namespace millrace
