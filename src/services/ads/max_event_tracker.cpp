/*
 * Holds events in memory until the mediation SDK is ready, then replays them and passes later ones
 * straight through. Both routes end in Send, which runs the SDK call under kLog.Try.
 */
#include "services/ads/max_event_tracker.h"

#include <algorithm>

#include "services/core/zq_log.h"
#include "services/sdk/mediation_sdk.h"
#include "services/sdk/sdk.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"[MaxEventTracker]"};

void Send(const std::string& name, const TextProperties& data) {
  kLog.Try("TrackEvent failed: ", [&] { Sdk<MediationSdk>().TrackEvent(name, data); });
}

}  // namespace

void MaxEventTracker::OnMaxSdkInitialized() {
  auto& tracker = Global<MaxEventTracker>();
  tracker.isMaxInitialized_ = true;
  kLog.Info("Max SDK 已初始化，开始发送缓存事件");
  auto stored = std::exchange(tracker.storedEvents_, {});
  // Stable, so each group keeps its tracking order: level_start 1, ad_view, level_start 2 goes out
  // as ad_view, level_start 1, level_start 2.
  std::ranges::stable_partition(stored, [](const auto& event) { return event.second.empty(); });
  for (const auto& [name, data] : stored) {
    Send(name, data);
    kLog.Info("发送缓存事件: {}", name);
  }
  TrackAppOpen();
}

void MaxEventTracker::TrackEvent(const std::string& name, TextProperties data) {
  auto& tracker = Global<MaxEventTracker>();
  if (tracker.isMaxInitialized_) {
    Send(name, data);
    kLog.Info("发送事件: {}", name);
  } else {
    tracker.storedEvents_.emplace_back(name, std::move(data));
    kLog.Info("Max 未初始化，缓存事件: {}", name);
  }
}

}  // namespace millrace::Veltro
