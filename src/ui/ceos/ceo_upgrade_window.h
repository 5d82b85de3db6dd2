#pragma once

#include "ui/ceos/ceo_card.h"
#include "ui/framework/base_window_wrapper.h"

namespace millrace {

// One CEO, and a button for the next level. Nothing in the game opens it at present.
class CEOUpgradeWindow : public BaseWindowWrapper<CEOUpgradeWindow> {
 public:
  void SetData(CEOInfo& ceoInfo);

 private:
  void InitCtrl() override;
  void InitMsg() override;
  void Refresh();
  void OnUpgradeClick();

  Handle<CEOInfo> ceoInfo_;
  CEOCard card_;
  Handle<PointerTarget> btnClose_;
  Handle<PointerTarget> btnHire_;
  Handle<Text> txtCost_;
};

}  // namespace millrace
