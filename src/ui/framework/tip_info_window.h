#pragma once

#include "economy/tips/tip_info.h"
#include "ui/framework/base_window_wrapper.h"

namespace millrace {

class Image;
class Text;

// What the windows for a tip share: a title, an icon and two buttons. The window owns the tip that
// it is given before it opens, and recycles it when it closes.
class TipInfoWindowBase : public BaseWindow {
 protected:
  void InitCtrl() override;
  void OnPreOpen() override { Refresh(); }
  void OnPreClose() override;
  void InitMsg() override;

  // Closes the window first, so that a tip which it still shows is recycled.
  void TakeTip(TipInfo* tip);

  virtual void OnCloseClick() {}
  virtual void OnOKClick() {}
  virtual void Refresh() {}

  Handle<PointerTarget> btnClose;
  Handle<PointerTarget> btnOK;
  Handle<Text> txtTitle;
  Handle<Text> txtBtn;
  Handle<Image> imgIcon;
  Handle<TipInfo> tipInfo;
};

template <class T>
using TipInfoWindow = BaseWindowWrapper<T, TipInfoWindowBase>;

}  // namespace millrace
