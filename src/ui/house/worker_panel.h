#pragma once

#include <deque>

#include "foundation/view/view_base.h"
#include "ui/house/buy_button.h"

namespace millrace {

class FactoryInfo;
class HouseDataBase;
class Image;

// The row of one upgrade line of the house.
class WorkerUpgradeView : public ViewBase {
 public:
  explicit WorkerUpgradeView(Node* itemGO);

  void SetData(HouseDataBase* houseDataBase);
  void ClearData() override;
  // The button alone, which is all that changes with the gold.
  void RefreshActive();
  Handle<Node> UpgradeButton() const { return btnUpgrade_.ActiveNode(); }

 private:
  void Refresh();
  void OnUpgradeClick();

  Handle<HouseDataBase> houseDataBase_;
  Handle<Text> txtLevel_;
  Handle<Text> txtValue_;
  Handle<Image> progress_;
  Handle<Text> txtUpgradeDesc_;
  Handle<Text> txtInactiveDesc_;
  BuyButton btnUpgrade_;
  Bindings bindings_;
};

// The workers' page of the house window. Its children are the rows, in the order of the lines.
class WorkerPanel : public ViewBase {
 public:
  explicit WorkerPanel(Node* itemGO);

  void SetData(FactoryInfo& factoryInfo);
  void ClearData() override;
  void RefreshActive();
  Handle<Node> FirstUpgradeButton() const;

 private:
  std::deque<WorkerUpgradeView> workerUpgradeViewList_;
};

}  // namespace millrace
