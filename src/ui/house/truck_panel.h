#pragma once

#include <deque>
#include <optional>

#include "ui/house/truck_upgrade_view.h"

namespace millrace {

class FactoryInfo;

// The way on to the next factory, which opens once this one has all its floors.
class NextWorldView : public ViewBase {
 public:
  explicit NextWorldView(Node* itemGO);

  void SetData();
  void ClearData() override { bindings_.Clear(); }
  void Refresh();

 private:
  void OnNextClick();

  Handle<Node> inactive_;
  Handle<Node> active_;
  Handle<PointerTarget> btnNextWorld_;
  Bindings bindings_;
};

// The trucks' page of the house window. Its children named "TruckOption" are the rows, in the
// order of the trucks, and its other child is the NextWorldView.
class TruckPanel : public ViewBase {
 public:
  explicit TruckPanel(Node* itemGO);

  void SetData(FactoryInfo& factoryInfo);
  void ClearData() override;
  // Redraws the rows that are shown.
  void Refresh();
  Handle<Node> FirstUnlockButton() const;

 private:
  // Shows the trucks in service and the next to be bought.
  void RefreshTotalView();

  std::deque<TruckUpgradeView> truckUpgradeViewList_;
  std::optional<NextWorldView> nextWorldView_;
  Bindings bindings_;
};

}  // namespace millrace
