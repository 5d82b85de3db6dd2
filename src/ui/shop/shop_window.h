#pragma once

#include "ui/framework/base_window_wrapper.h"
#include "ui/shop/group_item_view.h"
#include "ui/widgets/row_list.h"

namespace millrace {

class RectTransform;

// Sells time warps and boosts for diamonds. It has no close button, and borrows the top bar's.
class ShopWindow : public BaseWindowWrapper<ShopWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void OnOpen() override;
  void Refresh();

  Handle<RectTransform> groupParent_;
  RowList<TimeWarpView> timeWarpGroup_;
  RowList<BoostView> boostGroup_;
};

}  // namespace millrace
