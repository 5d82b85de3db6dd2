#pragma once

#include "economy/factory/build_info.h"

namespace millrace {

// The station of floor 10. It starts one visible step ahead, and its last step takes ten levels.
class BuildInfo_5 : public BuildInfo {
 public:
  static constexpr int LAST_STEP_Level = 15;

  using BuildInfo::BuildInfo;

  int GetShowStep() const override;
  float GetStepProgress() const override;
};

}  // namespace millrace
