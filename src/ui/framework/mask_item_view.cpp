#include "ui/framework/mask_item_view.h"

namespace millrace {

void MaskItemView::SetData(Node& window) {
  itemGO_->SetName("Mask");
  itemGO_->SetLayer(window.GetLayer());
  itemGO_->SetParent(window.Parent(), Keep::LocalPose);
  // From the end, so that the window's index is not shifted by the mask's own old place.
  itemGO_->SetAsLastSibling();
  itemGO_->SetSiblingIndex(window.SiblingIndex());
  itemGO_->SetActive(true);
  state_ = UIMaskState::Use;
}

void MaskItemView::ClearData() {
  state_ = UIMaskState::None;
  itemGO_->SetActive(false);
}

}  // namespace millrace
