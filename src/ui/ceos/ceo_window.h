#pragma once

#include "ui/ceos/ceo_view.h"
#include "ui/framework/base_window_wrapper.h"
#include "ui/widgets/row_list.h"

namespace millrace {

class ScrollArea;

// Lists all CEOs, and hires one of those who are left, by lot.
class CEOWindow : public BaseWindowWrapper<CEOWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void Refresh();
  void RefreshHire();
  void RefreshPlus();
  void OnHireClick();
  void ScrollTo(const CEOView& row);

  Handle<PointerTarget> btnClose_;
  Handle<Node> bgTrans_;
  Handle<Node> hire_;
  Handle<Text> txtHireCost_;
  Handle<Node> imgHireCost_;
  Handle<PointerTarget> btnHire_;
  Handle<BtnColorProxy> colorProxy_;
  Handle<Text> txtPlus_;
  Handle<ScrollArea> scroll_;
  RowList<CEOView> viewList_;
};

}  // namespace millrace
