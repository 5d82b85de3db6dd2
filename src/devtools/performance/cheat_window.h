#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

// The part of the cheat window that is meant to hold cheat buttons. It holds none.
class CheatPanel {
 public:
  // Null is fine.
  explicit CheatPanel(Node* node = nullptr) : node_(node) {}

  void TryShow() const;
  void TryHide() const;

 private:
  Handle<Node> node_;
};

// A drawer at the left edge of the screen. The game never opens it, and it keeps its panel and its
// handle hidden until they are revealed.
class CheatWindow : public BaseWindowWrapper<CheatWindow> {
 public:
  void Reveal();

 private:
  void InitCtrl() override;
  void OnPreOpen() override { OnHideClick(); }
  void InitMsg() override;

  void OnHideClick();

  CheatPanel panel_;
  Handle<PointerTarget> btnHide_;
  bool isHide_ = false;
};

// Makes the button on its node open and reveal the cheat window, or close it.
class CheatWindowButton : public Component {
 private:
  void Start() override;
  void OnClick();
};

}  // namespace millrace
