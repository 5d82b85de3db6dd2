#pragma once

#include <cstdint>

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class Text;

// Greets a returning player with what the factories earned meanwhile: once for closing it, twice
// for an ad, three times for diamonds.
class OfflineWindow : public BaseWindowWrapper<OfflineWindow> {
 public:
  // Adds to a reward that still waits. Without an income nothing opens.
  void OpenWindow(std::int64_t offlineSeconds);

 private:
  void InitCtrl() override;
  void OnPreOpen() override { RefreshDiamondButton(); }
  void InitMsg() override;

  void RefreshDiamondButton();
  void OnCloseClick() { Collect(1); }
  void OnADClick();
  void OnDiamondClick();
  void Collect(int multiple);

  Handle<PointerTarget> btnClose_;
  Handle<PointerTarget> btnAD_;
  Handle<PointerTarget> btnDiamond_;
  Handle<Node> tooDear_;
  Handle<Text> txtCount_;
  double reward_ = 0;  // Gold not yet collected.
};

}  // namespace millrace
