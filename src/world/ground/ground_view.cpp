/*
 * Switches the drawing and the layer of one yard part and its bridge. The bridge is a direct child
 * found by name, the last match if there are several.
 */
#include "world/ground/ground_view.h"

#include "engine/render/model.h"
#include "foundation/nq_tools.h"

namespace millrace {

GroundView::GroundView(Node* itemGO, int groundIndex)
    : ViewBase(itemGO), groundIndex(groundIndex), meshRenderer_(itemGO->Require<Model>()) {
  for (Node* child : itemGO->Children()) {
    if (child->Name().find("bridge") != std::string::npos) bridgeTrans_ = child;
  }
}

void GroundView::SetBridgeActive(bool active) { NQTools::SetExpandActive(bridgeTrans_, active); }

// Switches the renderer and not the node, so the bridge below it keeps its own state.
void GroundView::SetMainRenderer(bool enabled) {
  if (meshRenderer_) meshRenderer_->SetEnabled(enabled);
}

void GroundView::SetLayer(Layer layer) {
  ItemGO->SetLayer(layer);
  if (bridgeTrans_) bridgeTrans_->SetLayer(layer);
}

}  // namespace millrace
