#pragma once

#include "ui/framework/bindings.h"

namespace millrace {

class Text;
class UiParticles;

// The main window's bottom bar: collecting the factory's coin, the ways to the shop, the missions,
// the research and the achievements with their badges, and to the neighbouring factories.
class BottomPanelProxy : public Tracked {
 public:
  explicit BottomPanelProxy(const Node& window);

  void OnOpen();
  void OnClose() { bindings_.Clear(); }
  // The bar itself; the arrows to other factories have rules of their own.
  void ShowBtn(bool show);
  void Refresh();
  // No button of the bar leads there.
  void OnBtnPortalClick();

 private:
  // A number that is shown while it is above 0.
  struct CountBadge {
    explicit CountBadge(Node* badge);
    void Set(int count) const;

    Handle<Node> node;
    Handle<Text> text;
  };

  void BindMessages();
  void RefreshResetWorld();
  void RefreshMissionTip();
  void RefreshFactoryCoin();
  void RefreshWorldBtn();
  void RefreshAchievement();
  void RefreshUpgradeSign();
  void OnFactoryChange();
  void OnUnlockAllView();
  template <class Window>
  void Open();
  void OnBtnCollectClick();
  void OnBtnPreClick();
  void OnBtnNextClick();

  Handle<Node> dock_;
  Handle<PointerTarget> btnShop_;
  Handle<PointerTarget> btnMission_;
  Handle<PointerTarget> btnCollect_;
  Handle<PointerTarget> btnUpgrade_;
  Handle<PointerTarget> btnAchievement_;
  Handle<PointerTarget> btnPre_;
  Handle<PointerTarget> btnNext_;
  Handle<Text> txtCoin_;
  Handle<UiParticles> psCoin_;
  Handle<Node> upgradeSign_;
  CountBadge resetWorld_;
  CountBadge missionTip_;
  CountBadge achTip_;
  Bindings bindings_;
};

}  // namespace millrace
