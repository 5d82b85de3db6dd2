/*
 * Keeps each tutorial's flag in the local save under a key built from the tutorial's name or the
 * world's number.
 */
#include "ui/tutorial/side_tutorial.h"

#include <fmt/format.h>

#include "foundation/save/local_save.h"

namespace millrace {

namespace {

constexpr std::string_view RECYCLE_MODULE_CAMERA_WORLD_KEY_PREFIX =
    "NQ_RECYCLE_MODULE_CAMERA_WORLD";

// The enumerator's name is part of the key, so renaming one loses the flag in existing saves.
std::string TriggeredKey(UntriggeredTutorialType type) { return "NQ_UNTUTORIAL_" + EnumName(type); }

std::string CameraKey(int worldID) {
  // World 2 gives "NQ_RECYCLE_MODULE_CAMERA_WORLD_2", so each world is remembered separately.
  return fmt::format("{}_{}", RECYCLE_MODULE_CAMERA_WORLD_KEY_PREFIX, worldID);
}

}  // namespace

bool SideTutorial::HasTriggeredTutorial(UntriggeredTutorialType type) {
  return LocalSave::GetBool(TriggeredKey(type));
}

void SideTutorial::SetUntriggeredTutorial(UntriggeredTutorialType type, bool triggered) {
  LocalSave::SetBool(TriggeredKey(type), triggered);
}

bool SideTutorial::HasShownRecycleModule(int worldID) {
  return LocalSave::GetBool(CameraKey(worldID));
}

void SideTutorial::MarkRecycleModuleShown(int worldID) {
  LocalSave::SetBool(CameraKey(worldID), true);
}

}  // namespace millrace
