#pragma once

#include "engine/scene/node.h"

namespace millrace {

class ShopItemInfo;

// A button that puts an item which the player owns to use. The shop has no such items at present.
class ShopItemView : public Tracked {
 public:
  explicit ShopItemView(Node& button);
  ShopItemView(const ShopItemView&) = delete;

  void SetData(ShopItemInfo* info);

 private:
  void OnClick();

  Handle<ShopItemInfo> info_;
};

}  // namespace millrace
