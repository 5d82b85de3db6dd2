#pragma once

#include "ui/framework/base_window_wrapper.h"
#include "ui/toast/toast_window.h"

namespace millrace {

// The game has two toasts, which can show at the same time. shell::ShowMsgTip and
// shell::ShowZQMsgTip are the short way to them.

// For purchases and their refusals.
class MsgTipWindow : public BaseWindowWrapper<MsgTipWindow, ToastWindow> {};

// For ads and the house's upgrade lines.
class ZQMsgTipWindow : public BaseWindowWrapper<ZQMsgTipWindow, ToastWindow> {
 public:
  void ShowNoAdTip() { ShowTip("No Ad Ready!"); }
};

}  // namespace millrace
