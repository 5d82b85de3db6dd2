#pragma once

#include "economy/research/upgrade_info.h"
#include "ui/framework/base_window_wrapper.h"
#include "ui/research/upgrade_view.h"
#include "ui/widgets/long_list.h"

namespace millrace {

// One tab of the research window, with its list of lines.
class UpgradePanelProxy : public Tracked {
 public:
  explicit UpgradePanelProxy(UpgradeType type) : upgradeType_(type) {}

  void InitCtrl(const Node& window, std::string_view panelPath, std::string_view tabPath);
  void InitMsg(Bindings& bindings);
  void SetData();
  void ShowIf(UpgradeType shownType) const;
  void Refresh() { list_.Redraw(); }

 private:
  void OnTitleClick();

  UpgradeType upgradeType_;
  Handle<Node> itemGO_;
  Handle<PointerTarget> btnTitle_;
  LongList<UpgradeView, UpgradeInfo> list_;
};

// Research: the factory's Common lines for gold, and the Epic lines for diamonds. It opens on the
// tab that it last showed.
class UpgradeWindow : public BaseWindowWrapper<UpgradeWindow> {
 public:
  void ChangeUpgradeType(UpgradeType type);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void RefreshPlus();

  Handle<PointerTarget> btnClose_;
  Handle<Node> bgTrans_;
  Handle<Text> txtPlus_;
  UpgradePanelProxy common_{UpgradeType::Common};
  UpgradePanelProxy epic_{UpgradeType::Epic};
  UpgradeType upgradeType_ = UpgradeType::Common;
};

}  // namespace millrace
