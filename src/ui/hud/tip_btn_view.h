#pragma once

#include "economy/tips/tip_info.h"
#include "engine/scene/node.h"

namespace millrace {

class Image;

// One row of the tip column: a button that holds a tip until it is tapped.
class TipBtnView : public Tracked {
 public:
  explicit TipBtnView(Node& row);
  TipBtnView(const TipBtnView&) = delete;

  Handle<TipInfo> Tip() const { return tipInfo_; }
  bool IsShow() const { return tipInfo_; }

  // At the end of the column.
  void Show(TipInfo& info);
  // Hides it and gives its tip back.
  void Recycle();

 private:
  void Hide();
  void OnClick();
  // Opens the window for the tip, which then owns it. False when there is none.
  bool TryHandOver(TipInfo& tip) const;

  Handle<Node> go_;
  Handle<Image> imgIcon_;
  Handle<TipInfo> tipInfo_;
  int factoryID_ = 0;  // The current one when the tip turned up.
};

}  // namespace millrace
