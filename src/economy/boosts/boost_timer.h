#pragma once

#include <string>

#include "economy/saved.h"
#include "foundation/tables/ref_enums.h"

namespace millrace {

// The stretch of real time in which one type of boost counts. It ends at a fixed moment, so it also
// runs while the game is closed.
class BoostTimer {
 public:
  explicit BoostTimer(BoostType type);

  // Looks at the clock once a second while the boost runs.
  void Update();
  void CountTime();
  // Extends a running boost, or starts one now.
  void AddTime(std::int64_t addTime);
  void QuitGame();

  BoostType Type() const { return type_; }
  float Multiple() const { return multiple_; }
  const std::string& IconStr() const { return iconStr_; }
  bool InUse() const { return inUse_; }
  // When it ends.
  TimeStamp TotalTime() const { return totalTime_.Get(); }
  void SetTotalTime(TimeStamp time) { totalTime_.Set(time); }
  // When it began or the game was last saved, whichever is later.
  TimeStamp LastTime() const { return lastTime_.Get(); }
  void SetLastTime(TimeStamp time) { lastTime_.Set(time); }
  // Seconds left at the last look at the clock; negative once it has ended.
  std::int64_t OffestTime() const { return offestTime_; }
  // Seconds that were left at LastTime; 0 when none were.
  std::int64_t GetChange() const;

 private:
  BoostType type_;
  Saved<TimeStamp> totalTime_;
  Saved<TimeStamp> lastTime_;
  float multiple_ = 1;
  std::string iconStr_;
  std::int64_t offestTime_ = 0;
  float curTime_ = 0;
  bool inUse_ = false;
};

}  // namespace millrace
