#pragma once

#include "engine/core/names.h"

namespace millrace {

BOOST_DEFINE_ENUM_CLASS(UntriggeredTutorialType, TestTutorial, FactoryRecycleModuleUnlock)

// What the saved game remembers of the tutorials that come after the opening one.
class SideTutorial {
 public:
  static bool HasTriggeredTutorial(UntriggeredTutorialType type);
  static void SetUntriggeredTutorial(UntriggeredTutorialType type, bool triggered);

  // Whether the camera has shown the recycle park in that world.
  static bool HasShownRecycleModule(int worldID);
  static void MarkRecycleModuleShown(int worldID);
};

}  // namespace millrace
