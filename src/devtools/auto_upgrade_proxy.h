#pragma once

#include <filesystem>
#include <string>

#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace {

class FloorInfo;

// Plays the economy by itself, to show how fast a factory grows. Once a second it collects the
// coin, buys what it can in the house, and raises the newest floor or unlocks the next. Each change
// of a floor is a line in a CSV file.
class AutoUpgradeProxy : public SingletonMonoBehavior<AutoUpgradeProxy> {
 public:
  // One step. Does nothing while the game is still loading.
  void AutoUpgrade();
  // One line; null is ignored. A file that cannot be written is reported once, and tried again with
  // each line.
  void AutoLog(const FloorInfo* floor);

  void Describe(Fields& field) override;

  bool IsActive = false;
  std::string path = "Resources/Log/AutoUpgradeLog";  // Below the save folder.

 private:
  void Start() override;
  void Update() override;

  void UnlockFirstFloor(FloorInfo* first);
  void UpgradeFloor(FloorInfo& floor);
  void UnlockNextFloor(FloorInfo* next);
  void AppendLine(const std::string& line);

  float checkTime_ = 0;
  std::filesystem::path logFilePath_;  // Below the save folder; empty until the file exists.
  bool logFails_ = false;
};

}  // namespace millrace
