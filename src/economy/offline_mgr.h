#pragma once

#include "economy/saved.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Pays for the time that the player was away: a share of the income into each factory and, after a
// long absence, the offer of the offline window on top of that.
class OfflineMgr : public Singleton<OfflineMgr> {
 public:
  static constexpr std::string_view OFFLINE_DATE_KEY = "OfflineDate";

  void Init();
  // True when the player leaves, false when play starts or resumes. Ignored before Init.
  void OnPause(bool pause);

  // Seconds since the player left, up to the cap; negative when the clock was set back.
  std::int64_t CountOffTime() const;
  float GetOffTimeRewardMul() const;
  // What `income` a second comes to in `time` seconds from leaving, under the boosts that ran then.
  double CountBoostReward(double income, std::int64_t time) const;

  // When the player last left or came back.
  TimeStamp OfflineDate() const { return offlineDate_.Get(); }
  void SetOfflineDate(TimeStamp time) { offlineDate_.Set(time); }

 private:
  Saved<TimeStamp> offlineDate_{OFFLINE_DATE_KEY};
  bool hasInit_ = false;
};

}  // namespace millrace
