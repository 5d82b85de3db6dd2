#pragma once

#include "engine/scene/node.h"

namespace millrace {

class ShopItemInfo;
class Text;

// A box that tells what a locked shop item asks for, and unlocks it. Its node has the labels
// "txtDesc" and "txtProgress" and the buttons "btnUnlock" and "btnClose".
class ItemInfoView : public Tracked {
 public:
  explicit ItemInfoView(Node& box);

  void SetData(ShopItemInfo& item);
  void Close();

 private:
  void OnUnlockClick();

  Handle<Node> itemGO_;
  Handle<Text> txtDesc_;
  Handle<Text> txtProgress_;
  ShopItemInfo* item_ = nullptr;
};

}  // namespace millrace
