#pragma once

#include "foundation/view/view_base.h"

namespace millrace {

// One part of the yard and the bridge on which the trucks cross the river there.
class GroundView : public ViewBase {
 public:
  GroundView(Node* itemGO, int groundIndex);

  void ClearData() override {}
  void SetBridgeActive(bool active);
  void SetMainRenderer(bool enabled);
  void SetLayer(Layer layer);

  const int groundIndex;

 private:
  Handle<Component> meshRenderer_;
  Handle<Node> bridgeTrans_;
};

}  // namespace millrace
