#pragma once

#include <array>
#include <string>

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class Text;

// The bar across the top of the screen: the three balances, the way to the settings, and a close
// button that full-screen windows borrow. It also flies currency icons to their balance.
class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
 private:
  struct Balance {
    Handle<Text> text;
    Handle<Node> icon;
    Handle<PointerTarget> btnAdd;
  };

  void InitCtrl() override;
  void OnPreOpen() override { RefreshBalances(); }
  void InitMsg() override;

  void RefreshBalances();
  void OnBtnAddClick();
  void OnShowTopClose(const Payload& payload);
  void OnShowFlyCoin(const Payload& payload);
  void OnBtnCloseClick();
  void OnBtnSettingClick();

  std::array<Balance, 3> balances_;  // By CurrencyType.
  Handle<PointerTarget> btnSetting_;
  Handle<PointerTarget> btnClose_;
  std::string closeWindowName_;
};

}  // namespace millrace
