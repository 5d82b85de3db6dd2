#pragma once

#include <deque>

#include "ui/framework/base_window_wrapper.h"
#include "ui/settings/lang_btn_view.h"

namespace millrace {

// The language picker. A choice takes effect at once, and closes it.
class LanguageWindow : public BaseWindowWrapper<LanguageWindow> {
 private:
  void InitCtrl() override;
  void OnPreOpen() override { RefreshMarks(); }
  void InitMsg() override;

  void RefreshMarks();
  void OnPicked();

  std::deque<LangBtnView> btnViewList_;
};

}  // namespace millrace
