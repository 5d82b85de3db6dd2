#pragma once

#include <string>

#include "engine/scene/component.h"

namespace millrace {

// Logs one report on every walker that takes part in local avoidance: at its start, and at each tap
// on a button on its node.
class RVORuntimeAudit : public Component {
 public:
  void Audit();
  // "<null>" for no node.
  static std::string GetHierarchyPath(const Node* node);

  void Describe(Fields& field) override;

 private:
  void Start() override;

  bool logOnStart_ = true;
  bool includeInactive_ = true;
  bool logOnlyEnabledController_ = false;
};

}  // namespace millrace
