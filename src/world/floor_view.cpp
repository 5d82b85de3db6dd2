/*
 * Ties a floor's model to its data: SetData binds the floor, marks the view in use and shows the
 * model, and ClearData takes all three back. Refresh goes through virtual steps, so a derived view
 * replaces just the ones it needs.
 */
#include "world/floor_view.h"

#include "world/panels/floor_ui.h"

namespace millrace {

FloorView::FloorView(Node* itemGO, FactoryView* factoryView)
    : ItemGO(itemGO), Trans(itemGO), factoryView(factoryView) {}

FloorView::~FloorView() = default;

void FloorView::SetData(millrace::FloorInfo* floorInfo, float /*height*/) {
  FloorInfo = floorInfo;
  State = ItemState::InUse;
  ItemGO->SetActive(true);
}

void FloorView::ClearData() {
  FloorInfo = nullptr;
  State = ItemState::None;
  ItemGO->SetActive(false);
}

void FloorView::Refresh() {
  RefreshUI();
  RefreshAnimSpeed();
  ShowStepModel();
}

void FloorView::RefreshUI() {
  if (floorUI) floorUI->Refresh();
}

void FloorView::RefreshIncome() {
  if (floorUI) floorUI->RefreshIncome();
}

}  // namespace millrace
