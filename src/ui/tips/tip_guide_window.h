#pragma once

#include "ui/framework/tip_info_window.h"

namespace millrace {

class TipGuideInfo;

// Shows a hint. Where it is about a window, the button leads there.
class TipGuideWindow : public TipInfoWindow<TipGuideWindow> {
 public:
  // Before opening it. A tip that is no hint is logged.
  void SetData(TipInfo* tip);

 private:
  void InitCtrl() override;
  void Refresh() override;
  void OnCloseClick() override { CloseWindow(); }
  void OnOKClick() override;

  const TipGuideInfo* Guide() const;

  Handle<Text> txtDesc_;
};

}  // namespace millrace
