#pragma once

#include <memory>

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class BottomPanelProxy;
class FlyRewardProxy;
class PartButtonsProxy;
class TopPanelProxy;

// The buttons that lie over the world during play. Most of them stay hidden until the player has an
// income.
class MainWindow : public BaseWindowWrapper<MainWindow> {
 public:
  MainWindow();
  ~MainWindow() override;

  // The panel along the top: the wheel, the boost, the next unlock, and the column on the left.
  Handle<Node> TopPanel() const { return GetNode().Find("Root/Top"); }

 private:
  void InitCtrl() override;
  void OnPreOpen() override { ShowBtn(); }
  void OnOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void Update() override;

  void ShowBtn();

  std::unique_ptr<FlyRewardProxy> flyRewardProxy_;  // Null when the template has no bonus.
  std::unique_ptr<TopPanelProxy> topPanelProxy_;
  std::unique_ptr<BottomPanelProxy> bottomPanelProxy_;
  std::unique_ptr<PartButtonsProxy> partButtonsProxy_;
  bool isShowBtn_ = false;  // Once true it stays so.
};

}  // namespace millrace
