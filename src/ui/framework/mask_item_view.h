#pragma once

#include "engine/scene/node.h"

namespace millrace {

enum class UIMaskState { None, Use };

// The sheet that dims and blocks what lies under a modal window.
class MaskItemView : public Tracked {
 public:
  explicit MaskItemView(Node& item) : itemGO_(&item) {}

  UIMaskState State() const { return state_; }
  // Shows it directly under the window.
  void SetData(Node& window);
  void ClearData();

 private:
  Handle<Node> itemGO_;
  UIMaskState state_ = UIMaskState::None;
};

}  // namespace millrace
