#pragma once

#include <optional>

#include "engine/core/date_time.h"
#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace::Veltro {

// The clock of the player's life: when the game was first opened, and how long it has been played.
// Minutes are counted in game time and reported as they pass; active play is measured in real time
// while the game has the focus.
class ZQSDKTime : public SingletonMonoBehavior<ZQSDKTime> {
 public:
  int CountMinutes() const { return countMinutes_; }
  void SetCountMinutes(int minutes);
  // Starts at -1, so the first ten minutes make it 0.
  int Count10Minutes() const { return count10Minutes_; }
  void SetCount10Minutes(int steps);
  // 0 on the day of the install. The first later day of play sets it to its index, for good.
  int CountDayKey() const { return countDayKey_; }
  void SetCountDayKey(int day);

  // The UTC date of the first start.
  DateTime FirstTime();
  void SetFirstTime(DateTime date);
  // Whole days from FirstTime to today's UTC date.
  int LivingDays();
  DateTime PreciseFirstOpenUtc() const { return preciseFirstOpenUtc_; }
  double ActivePlaySeconds() const { return activePlaySeconds_; }

  static bool CrossedActivePlayTimeFlushBoundary(double previous, double current);
  static bool CrossedBoundary(double previous, double current, double boundary) {
    return previous < boundary && current >= boundary;
  }

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override { SaveActivePlay(); }

  void CountMinute();
  void SendMinuteEvents() const;
  void MarkDay();
  void TickActivePlay();
  void OnActivityChanged(bool active);
  void SaveActivePlay();

  int countMinutes_ = 0;
  int count10Minutes_ = 0;
  int countDayKey_ = 0;
  float countTime_ = 0;  // Seconds toward the next minute.
  std::optional<DateTime> firstTime_;

  DateTime preciseFirstOpenUtc_;
  double activePlaySeconds_ = 0;
  double activePlaySecondsSinceCache_ = 0;
  bool isApplicationPaused_ = false;
  bool hasApplicationFocus_ = true;
  bool skipNextActiveTimeFrame_ = false;
};

}  // namespace millrace::Veltro
