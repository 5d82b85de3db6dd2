/*
 * Fills the rows of the workers' page and turns a tap into an upgrade. WorkerPanel pairs each row
 * with an upgrade line by position; the row reads level, value and cost from that line and keeps
 * no copy of them. A successful tap redraws its own row, then sends messages by which other views
 * catch up. SetData has to come before a row can show anything, and ClearData drops both the line
 * and the click binding.
 */
#include "ui/house/worker_panel.h"

#include "economy/factory/factory_info.h"
#include "engine/text/text_key.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "foundation/util.h"
#include "ui/tutorial/tutorial_mgr.h"

namespace millrace {

WorkerUpgradeView::WorkerUpgradeView(Node* itemGO)
    : ViewBase(itemGO),
      txtLevel_(itemGO->Require<Text>("iconBG/lv")),
      txtValue_(itemGO->Require<Text>("num")),
      progress_(itemGO->Require<Image>("bar/fill")),
      txtUpgradeDesc_(itemGO->Require<Text>("btnUpgrade/title")),
      txtInactiveDesc_(itemGO->Require<Text>("btnUnactive/title")),
      btnUpgrade_(*itemGO, {"btnUpgrade", "btnUnactive", "money", "coin"}) {}

void WorkerUpgradeView::SetData(HouseDataBase* houseDataBase) {
  houseDataBase_ = houseDataBase;
  btnUpgrade_.Bind(bindings_, this, &WorkerUpgradeView::OnUpgradeClick);
  Refresh();
}

void WorkerUpgradeView::ClearData() {
  bindings_.Clear();
  houseDataBase_ = nullptr;
}

// Needs a line to be set, unlike RefreshActive, with which it ends.
void WorkerUpgradeView::Refresh() {
  const HouseDataBase& line = *houseDataBase_;
  const int maxLevel = line.refHouseData.MaxLevel;
  Util::SetTextFormat(txtLevel_, "LV {0}", line.Level());
  if (line.Type() == HouseDataType::WorkerSpeed) {
    Util::SetTextFormat(txtValue_, "x{0}", line.GetValue());
  } else {
    // A current value of 2 with 5 at the top level reads 2/5.
    Util::SetTextFormat(txtValue_, "{0}/{1}", line.GetValue(), line.GetValue(maxLevel));
  }
  if (progress_) {
    // The casts keep the fraction: level 3 of 10 fills 0.3, where integer division would give 0.
    progress_->SetFillAmount(static_cast<float>(line.Level()) / static_cast<float>(maxLevel));
  }
  RefreshActive();
}

void WorkerUpgradeView::RefreshActive() {
  // Rows beyond the number of lines have none, yet the panel refreshes them too.
  if (!houseDataBase_) return;
  const HouseDataBase& line = *houseDataBase_;
  std::string_view caption =
      line.Type() == HouseDataType::WorkerCount ? TextKey("Hire") : TextKey("Upgrade");
  if (line.IsMax()) {
    caption = TextKey("Max");
    btnUpgrade_.ShowMax();
  } else {
    btnUpgrade_.ShowCost(line.GetCacheCost());
  }
  // Both looks of the button get the caption, so it is right whichever one is showing.
  Util::SetText(txtUpgradeDesc_, caption);
  Util::SetText(txtInactiveDesc_, caption);
}

void WorkerUpgradeView::OnUpgradeClick() {
  // A refused upgrade changes nothing here and sends no message.
  if (!houseDataBase_ || !houseDataBase_->TryUpgrade()) return;
  Refresh();
  if (houseDataBase_->Type() == HouseDataType::WorkerSpeed) {
    Send::SendMsg(SendType::RefreshWorkerSpeed);
  }
  TutorialMgr::Instance().TryNextStatus(TutorialStatus::UnlockFirstWorker);
  Send::SendMsg(SendType::RefreshTruckUpgradeView);
  Send::SendMsg(SendType::RefreshHouseUpgradeView);
}

WorkerPanel::WorkerPanel(Node* itemGO) : ViewBase(itemGO) {
  for (Node* row : itemGO->Children()) workerUpgradeViewList_.emplace_back(row);
}

void WorkerPanel::SetData(FactoryInfo& factoryInfo) {
  const std::vector<HouseDataBase*> lines = factoryInfo.factoryHouseInfo.GetHouseDataList();
  const std::size_t rows = workerUpgradeViewList_.size();
  if (rows < lines.size()) Log::Error("{} has too few rows", ItemGO->Path());
  // With 3 rows and 4 lines the first 3 are filled and the fourth line has no row.
  for (std::size_t i = 0; i < std::min(rows, lines.size()); ++i) {
    workerUpgradeViewList_[i].SetData(lines[i]);
  }
}

void WorkerPanel::ClearData() {
  for (WorkerUpgradeView& row : workerUpgradeViewList_) row.ClearData();
}

void WorkerPanel::RefreshActive() {
  for (WorkerUpgradeView& row : workerUpgradeViewList_) row.RefreshActive();
}

Handle<Node> WorkerPanel::FirstUpgradeButton() const {
  return workerUpgradeViewList_.empty() ? nullptr : workerUpgradeViewList_.front().UpgradeButton();
}

}  // namespace millrace
