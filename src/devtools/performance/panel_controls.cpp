/*
 * Colours and labels the rows of the panel's lists. The click is bound to a virtual method, so a
 * press reaches the derived row.
 */
#include "devtools/performance/panel_controls.h"

#include "foundation/nq_tools.h"
#include "ui/widgets/controls.h"

namespace millrace {

void SetSignal(Image* image, bool green) {
  if (image) image->color = green ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
}

PanelRow::PanelRow(Node& node) : node_(&node) { BindButton(node, "", this, &PanelRow::OnClick); }

void PanelRow::Show(std::string text, bool green) {
  // Copies of the template and rows being reused are inactive until this.
  node_->SetActive(true);
  SetLabel(node_->GetInChildren<Text>(), std::move(text));
  SetGreen(green);
}

void PanelRow::Hide() { NQTools::SetExpandActive(node_, false); }

void PanelRow::SetGreen(bool green) { SetSignal(node_->Get<Image>(), green); }

}  // namespace millrace
