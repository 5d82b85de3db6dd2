/*
 * Works out which level and playing-time milestones a player of a given age has reached, and
 * offers each one to four services. OnActiveMinutes and OnLevelPass lead to SendMilestones, which
 * gets the names from Milestones and calls TrySend on every channel. The store holds a sent mark
 * and a pending mark for each pair of event and channel. The flush methods retry only what is
 * marked pending for their channel.
 */
#include "services/analytics/zq_milestone_tracker.h"

#include <limits>
#include <set>

#include "engine/store/prefs.h"
#include "services/analytics/analytics_manager.h"
#include "services/analytics/apps_flyer_mgr.h"
#include "services/analytics/fb_mgr.h"
#include "services/analytics/firebase_mgr.h"
#include "services/core/zq_log.h"
#include "services/zq_sdk_time.h"

namespace millrace::Veltro {
namespace {

using Names = std::vector<std::string>;

constexpr TaggedLog kLog{"[ZQMilestone]"};
constexpr char SENT_KEY_PREFIX[] = "ZQ_MILESTONE_SENT_";
constexpr char PENDING_KEY_PREFIX[] = "ZQ_MILESTONE_PENDING_";

// Living days count from 0, so 89 covers 90 days; the windows below count the same way, with 6 for
// the seven days of d7.
constexpr int D90_MAX_LIVING_DAYS = 89;
constexpr int D90_LEVELS[] = {2, 6, 10, 15, 20, 25, 30, 50, 80, 120, 200, 300, 500, 600, 700, 800};

struct WindowConfig {
  const char* Suffix;
  int MaxLivingDays;
  int LevelThresholds[4];
  int TimeThresholdMinutes[4];
};

constexpr WindowConfig WINDOWS[] = {{"d0", 0, {6, 7, 9, 12}, {5, 7, 10, 16}},
                                    {"d2", 1, {7, 9, 11, 14}, {5, 10, 15, 22}},
                                    {"d3", 2, {7, 9, 12, 15}, {6, 10, 16, 25}},
                                    {"d7", 6, {8, 10, 14, 19}, {6, 12, 20, 32}}};

// One service, and what the store says of each event on it.
struct Channel {
  // For example, ZQ_MILESTONE_SENT_zq_level6_d0_FB. The names are part of saved games, so changing
  // their form would make sent events go out again.
  std::string SentKey(const std::string& name) const { return SENT_KEY_PREFIX + name + "_" + Key; }
  std::string PendingKey(const std::string& name) const {
    return PENDING_KEY_PREFIX + name + "_" + Key;
  }

  // The older key without a channel counts for kAf alone. The other channels do not look at it, so
  // they still get such an event.
  bool WasSent(const std::string& name) const {
    return Prefs::GetInt(SentKey(name)) == 1 ||
           (hasOlderKey && Prefs::GetInt(SENT_KEY_PREFIX + name) == 1);
  }
  bool IsPending(const std::string& name) const { return Prefs::GetInt(PendingKey(name)) == 1; }

  // True when the service has it now; otherwise it is left pending.
  bool TrySend(const std::string& name) const {
    // Read before anything is written, so that the store is touched below only when the pending
    // mark has to change.
    const bool wasPending = IsPending(name);
    bool sent = WasSent(name);
    if (!sent && IsReady() && Send(name)) {
      sent = true;
      Prefs::SetInt(SentKey(name), 1);
      // Saved right after the send, before the pending mark goes. If the game stops in between,
      // the next TrySend finds the sent mark and only clears the pending one.
      Prefs::Save();
    }
    if (sent && wasPending) Prefs::DeleteKey(PendingKey(name));
    if (!sent && !wasPending) Prefs::SetInt(PendingKey(name), 1);
    // The two are equal exactly when one of the lines above changed the pending mark.
    if (sent == wasPending) Prefs::Save();
    return sent;
  }

  const char* Key;
  bool (*IsReady)();
  bool (*Send)(const std::string& name);
  bool hasOlderKey = false;  // Older saves mark an event as sent without naming a channel.
};

constexpr Channel kAf{
    "AF", [] { return AppsFlyerMgr::Instance().IsInitialized(); },
    [](const std::string& name) { return AppsFlyerMgr::Instance().LogEvent(name); }, true};
constexpr Channel kFb{"FB", [] { return FBMgr::Instance().IsReady(); },
                      [](const std::string& name) { return FBMgr::Instance().LogEvent(name); }};
constexpr Channel kFirebase{
    "FIREBASE", [] { return FirebaseMgr::Instance().IsInit(); },
    [](const std::string& name) { return FirebaseMgr::Instance().Log_Event(name); }};
constexpr Channel kGa{"GA", &AnalyticsManager::IsGAReadyForUserValueEvent,
                      &AnalyticsManager::DispatchUserValueEventToGA};

// Adds every threshold up to the value, not just the highest: level 10 with d90 gives
// zq_level2_d90, zq_level6_d90 and zq_level10_d90.
void AddReached(Names& names, std::string_view kind, std::span<const int> thresholds, int value,
                std::string_view suffix) {
  for (const int threshold : thresholds) {
    if (value >= threshold) names.push_back(fmt::format("zq_{}{}_{}", kind, threshold, suffix));
  }
}

// The events that a player of that age has earned.
Names Milestones(int days, int level, int minutes) {
  Names names;
  if (days < 0) return names;
  if (days <= D90_MAX_LIVING_DAYS) AddReached(names, "level", D90_LEVELS, level, "d90");
  for (const WindowConfig& window : WINDOWS) {
    // The windows overlap, so one level can earn several events. On day 1, d0 is closed and level
    // 7 gives zq_level7_d2 and zq_level7_d3, but nothing for d7, which starts at 8.
    if (days > window.MaxLivingDays) continue;
    AddReached(names, "level", window.LevelThresholds, level, window.Suffix);
    AddReached(names, "time", window.TimeThresholdMinutes, minutes, window.Suffix);
  }
  return names;
}

void SendMilestones(int level, int minutes) {
  // Spares the store the same questions every minute.
  struct FullySent : std::set<std::string> {};
  // A name enters only when all four channels have it. Until then each call offers it again, which
  // also serves as a retry.
  auto& fullySent = Global<FullySent>();
  for (const std::string& name : Milestones(ZQSDKTime::Instance().LivingDays(), level, minutes)) {
    if (fullySent.contains(name)) continue;
    bool everywhere = true;
    // No short-circuit, so every channel gets its try even after one has failed.
    for (const Channel& channel : {kAf, kFb, kFirebase, kGa}) everywhere &= channel.TrySend(name);
    if (everywhere) fullySent.insert(name);
  }
}

void Flush(const Channel& channel) {
  constexpr int kAll = std::numeric_limits<int>::max();
  // Day 0 lies in every window and the largest int passes every threshold, so this lists all 16 +
  // 4 * 8 = 48 names. An event earned in time can thus still go out after its window has closed.
  for (const std::string& name : Milestones(0, kAll, kAll)) {
    if (channel.IsPending(name)) channel.TrySend(name);
  }
}

}  // namespace

void ZQMilestoneTracker::OnActiveMinutes(int totalMinutes) {
  // The 0 stands below every level threshold, so only time events result; OnLevelPass does the
  // same with the minutes.
  kLog.Try("OnActiveMinutes failed: ", [=] { SendMilestones(0, totalMinutes); });
}

void ZQMilestoneTracker::OnLevelPass(int level) {
  kLog.Try("OnLevelPass failed: ", [=] { SendMilestones(level, 0); });
}

void ZQMilestoneTracker::FlushPending() { Flush(kAf); }
void ZQMilestoneTracker::FlushPendingFB() { Flush(kFb); }
void ZQMilestoneTracker::FlushPendingFirebase() { Flush(kFirebase); }
void ZQMilestoneTracker::FlushPendingGA() { Flush(kGa); }

}  // namespace millrace::Veltro
