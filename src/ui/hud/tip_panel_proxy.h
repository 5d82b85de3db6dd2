#pragma once

#include <deque>

#include "ui/framework/bindings.h"
#include "ui/hud/tip_btn_view.h"

namespace millrace {

// The main window's column of gifts and hints. A tip that it has no room for is recycled at once.
class TipPanelProxy : public Tracked {
 public:
  // The rows are copies of `tip`, beside it.
  explicit TipPanelProxy(Node* tip);

  // Tips come only between these two; rows that are showing stay.
  void SetData();
  void ClearData();

 private:
  void ShowTip(const Payload& payload);
  bool TryMakeRoom(const TipInfo& info);
  TipBtnView& FreeRow();

  Handle<Node> tip_;
  std::deque<TipBtnView> viewList_;
  Bindings bindings_;
};

}  // namespace millrace
