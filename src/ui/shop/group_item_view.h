#pragma once

#include "engine/scene/node.h"

namespace millrace {

class PointerTarget;
class ShopItemInfo;
class Text;

// The card of one of the shop's goods. Of the pictures under "BG/bg/Looks" the first card shows the
// first, the second card the second, and so on.
class GroupItemView : public Tracked {
 public:
  explicit GroupItemView(Node& card);
  GroupItemView(const GroupItemView&) = delete;

  void SetData(ShopItemInfo* info);

  const Handle<Node> ItemGO;

 protected:
  virtual void Refresh(const ShopItemInfo& info) = 0;
  virtual void OnBought() {}

  Handle<Text> txtTitle;
  Handle<Text> txtMul;
  Handle<Text> txtCost;

 private:
  void OnClick();

  Handle<ShopItemInfo> info_;
  Handle<Node> unactive_;  // Greys the price while it cannot be paid.
};

// Pays some time's worth of the present income at once.
class TimeWarpView : public GroupItemView {
 public:
  using GroupItemView::GroupItemView;

 private:
  void Refresh(const ShopItemInfo& info) override;
  void OnBought() override;
};

// Multiplies the income for a time.
class BoostView : public GroupItemView {
 public:
  using GroupItemView::GroupItemView;

 private:
  void Refresh(const ShopItemInfo& info) override;
};

}  // namespace millrace
