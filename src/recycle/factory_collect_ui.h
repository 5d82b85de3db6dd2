#pragma once

#include "engine/scene/node.h"

namespace millrace {

class FactoryInfo;
class Text;

// A panel in the world that shows what a factory earns in a second, boosts included, and the coin
// that waits to be collected.
class FactoryCollectUI {
 public:
  explicit FactoryCollectUI(const Node& itemGO);

  void Refresh(const FactoryInfo& factory);

 private:
  Handle<Text> txtEarn_;
  Handle<Text> txtCurCoin_;
};

}  // namespace millrace
