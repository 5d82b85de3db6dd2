#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class TipGiftInfo;

// Shows a treasure chest, which the player sells for gold. It recycles the tip when it closes.
class GoldItemWindow : public BaseWindowWrapper<GoldItemWindow> {
 public:
  // The chest was found in that factory. A null gift is logged, and nothing opens.
  void OpenWindow(TipGiftInfo* gift, int factoryID);

 private:
  void OnPreOpen() override;
  void OnPreClose() override;
  void InitMsg() override;

  void OnSellClick();

  Handle<TipGiftInfo> tipGiftInfo_;
  int factoryID_ = 0;
  double reward_ = 0;
};

}  // namespace millrace
