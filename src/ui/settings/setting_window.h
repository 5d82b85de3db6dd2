#pragma once

#include "ui/framework/base_window_wrapper.h"

namespace millrace {

// The player's settings: the current language, on a button that opens the picker.
class SettingWindow : public BaseWindowWrapper<SettingWindow> {
 private:
  void OnPreOpen() override { Refresh(); }
  void InitMsg() override;

  void Refresh();
  void OnLanguageClick();
};

}  // namespace millrace
