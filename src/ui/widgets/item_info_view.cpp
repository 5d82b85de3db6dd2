/*
 * Shows one shop item at a time in a box whose buttons are wired once, in the constructor. SetData
 * remembers the item and opens the box; a successful unlock or the close button forgets it and
 * hides the box.
 */
#include "ui/widgets/item_info_view.h"

#include "economy/shop/shop_item_info.h"
#include "engine/ui/controls/pointer_target.h"
#include "foundation/nq_tools.h"
#include "ui/widgets/controls.h"

namespace millrace {

ItemInfoView::ItemInfoView(Node& box)
    : itemGO_(&box),
      txtDesc_(box.Require<Text>("txtDesc")),
      txtProgress_(box.Require<Text>("txtProgress")) {
  if (const auto unlock = box.Require<PointerTarget>("btnUnlock")) {
    unlock->onClick.Add(this, &ItemInfoView::OnUnlockClick);
  }
  if (const auto close = box.Require<PointerTarget>("btnClose")) {
    close->onClick.Add(this, &ItemInfoView::Close);
  }
}

void ItemInfoView::SetData(ShopItemInfo& item) {
  // Not owned: the item must outlive its stay in the box.
  item_ = &item;
  SetLabel(txtDesc_, item.GetDesc());
  SetLabel(txtProgress_, item.GetProgress());
  NQTools::SetExpandActive(itemGO_, true);
}

void ItemInfoView::Close() {
  item_ = nullptr;
  NQTools::SetExpandActive(itemGO_, false);
}

void ItemInfoView::OnUnlockClick() {
  // Any result but Success leaves the box open on the same item.
  if (item_ && item_->TryUnLockItem() == UnLockItemResult::Success) Close();
}

}  // namespace millrace
