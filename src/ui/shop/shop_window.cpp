/*
 * Fills two groups of cards from ShopMgr's lists, before the window opens and again when the item
 * in use, an unlock or the diamonds change. InitCtrl must come first, as it gives both groups the
 * pattern for their cards.
 */
#include "ui/shop/shop_window.h"

#include "economy/shop/shop_mgr.h"
#include "engine/ui/rect_transform.h"

namespace millrace {

const RegisterComponent<ShopWindow> kShopWindow;

void ShopWindow::InitCtrl() {
  const Node& root = GetNode();
  groupParent_ = root.Require<RectTransform>("Root/Scroll/groups");
  timeWarpGroup_.SetPattern(root.Require("Root/Scroll/groups/TimeWarp/plane/item"));
  boostGroup_.SetPattern(root.Require("Root/Scroll/groups/Boost/plane/item"));
}

void ShopWindow::OnPreOpen() {
  // Brings the list back to its start; it would otherwise stay where the player last scrolled it.
  if (groupParent_) groupParent_->SetAnchoredPosition({0, 0});
  Refresh();
}

void ShopWindow::InitMsg() {
  // Diamonds grey or free the prices.
  bindings.Messages({SendType::UseItemChange, SendType::UnLockItemSuccess, SendType::DiamondChange},
                    this, &ShopWindow::Refresh);
}

void ShopWindow::OnOpen() { Send::SendMsg(SendType::ShowTopClose, std::string(Type().name)); }

// The template's layouts size the groups and the content to fit.
void ShopWindow::Refresh() {
  timeWarpGroup_.Show(ShopMgr::Instance().GetTypeList(ItemType::TimeWarp));
  boostGroup_.Show(ShopMgr::Instance().GetTypeList(ItemType::Boost));
}

}  // namespace millrace
