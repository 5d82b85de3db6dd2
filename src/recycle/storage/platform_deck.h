#pragma once

#include <string>

#include "engine/scene/node.h"

namespace millrace {

// The picture of the park's platform. Its children are the lengths of decking, and it shows those
// that lie before the platform's end node, wherever an upgrade puts that.
class PlatformDeck : public Component {
 public:
  void Describe(Fields& field) override;

  std::string end;  // A path.

 private:
  void Awake() override { end_ = GetNode().Require(end); }
  void LateUpdate() override;

  Handle<Node> end_;
};

}  // namespace millrace
