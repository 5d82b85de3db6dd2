#pragma once

#include <string_view>

#include "engine/core/format.h"
#include "ui/framework/base_window.h"

namespace millrace {

class Animator;
class Text;

// One line of text that closes by itself, or sooner when it is tapped.
class ToastWindow : public BaseWindow {
 public:
  // `key` is a language key. On a toast that is showing only the text changes: its time runs on.
  void ShowTip(std::string_view key, FormatArgs args = {});

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void InitMsg() override;
  void Update() override;
  void OnBtnCloseClick();

  Handle<Text> txtTitle_;
  Handle<Animator> anim_;
  Handle<PointerTarget> btnClose_;
  float curTime_ = 0;
  TaskHandle coDelay_;
};

}  // namespace millrace
