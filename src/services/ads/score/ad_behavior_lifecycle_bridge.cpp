/*
 * Links the device's background and foreground notices, and the engine's pause and resume, to the
 * ad score. Each handler asks IfEnabled at the moment of the notice, so with the tiering off it
 * does nothing.
 */
#include "services/ads/score/ad_behavior_lifecycle_bridge.h"

#include "engine/core/host.h"
#include "services/ads/score/ad_behavior_score_service.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/core/zq_log.h"
#include "services/sdk/device_sdk.h"

namespace millrace::Veltro {

void AdBehaviorLifecycleBridge::Init() {
  const char* platform = Host::Get().platform == PlatformKind::IOS ? "IOS" : "Android";
  const std::string tag = fmt::format("[AdBehavior{}]", platform);
  const TaggedLog log{tag};
  try {
    // The handlers change the score's profile, which has no lock, hence the wrapping for the main
    // thread.
    Sdk<DeviceSdk>().ObserveLifecycle(MainThreadDispatcher::Wrap(&OnNativeBackground),
                                      MainThreadDispatcher::Wrap(&OnNativeForeground));
    log.Info("{} lifecycle observer registered", platform);
  } catch (const std::exception& error) {
    log.Warning("Lifecycle observer not available, using the engine's pause events only: {}",
                error.what());
  }
}

void AdBehaviorLifecycleBridge::OnNativeBackground() {
  if (auto* score = AdBehaviorScoreService::IfEnabled()) score->OnNativeBackground();
}

// The device and OnEngineResume can both report one return; the first report takes the pending
// click and the second finds none.
void AdBehaviorLifecycleBridge::OnNativeForeground() {
  if (auto* score = AdBehaviorScoreService::IfEnabled()) score->OnForegroundReturn();
}

void AdBehaviorLifecycleBridge::OnEnginePause() {
  if (auto* score = AdBehaviorScoreService::IfEnabled()) score->OnEnginePause();
}

}  // namespace millrace::Veltro
