#pragma once

#include "ui/dormant/sign_item_view.h"
#include "ui/framework/base_window_wrapper.h"
#include "ui/widgets/row_list.h"

namespace millrace {

// The calendar of SignMgr. Nothing in the game opens it.
class SignWindow : public BaseWindowWrapper<SignWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override;

  void Refresh();

  RowList<SignItemView> days_;
};

}  // namespace millrace
