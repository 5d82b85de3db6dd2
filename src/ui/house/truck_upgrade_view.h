#pragma once

#include "foundation/view/view_base.h"
#include "ui/house/buy_button.h"

namespace millrace {

class Image;
class TruckInfo;

// The row of one harvest truck: its price while it is locked, and then its pace, its income and
// its next level.
class TruckUpgradeView : public ViewBase {
 public:
  explicit TruckUpgradeView(Node* itemGO);

  void SetData(TruckInfo* truckInfo);
  void ClearData() override;
  // Nothing while the row is hidden.
  void Refresh();
  void SetTotalActive(bool active);
  // Names a delayed call for this row's truck.
  std::string DelayKey() const;

  bool HasTruck() const;
  bool IsUnlocked() const;
  Handle<Node> UnlockButton() const { return btnUnlock_.ActiveNode(); }

 private:
  void RefreshUnlocked(const TruckInfo& truck);
  void OnUnlockClick();
  void OnUpgradeClick();
  // False when the truck is not in the world.
  bool FollowTruck() const;

  Handle<TruckInfo> truckInfo_;
  Handle<Node> inactiveGroup_;
  BuyButton btnUnlock_;
  Handle<Node> activeGroup_;
  BuyButton btnUpgrade_;
  Handle<Text> txtLevel_;
  Handle<Image> sldWood_;
  Handle<Text> txtWood_;
  Handle<Image> sldMoney_;
  Handle<Text> txtMoney_;
  Bindings bindings_;
};

}  // namespace millrace
