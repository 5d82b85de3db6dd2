#pragma once

#include <string>

#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace millrace {

class Text;

// One price button in the park, and what goes away with it when it is bought. Any of its faces and
// its label may be missing.
class UpgradeEntryRuntimeData {
 public:
  enum class Look { Bought, Affordable, ByAd, Locked };

  UpgradeEntryRuntimeData(Node& visualRoot, BoxCollider& button);

  // The price shows only while it is the next to be bought.
  void Show(Look look, const std::string& price);
  bool IsUnderPointer() const;
  Handle<Node> VisualRoot() const { return visualRoot_; }

 private:
  Handle<Node> visualRoot_;
  Handle<Node> buttonRoot_;
  Handle<BoxCollider> collider_;
  Handle<Node> moneyRoot_;
  Handle<Text> numText_;
  Handle<Node> btnActiveRoot_;
  Handle<Node> btnInactiveRoot_;
  Handle<Node> btnAdRoot_;
};

}  // namespace millrace
