/*
 * Starts the services from a single root component and then drives them frame by frame. Awake
 * checks the placement and the settings, claims the shared handle, and creates the base components
 * and the startup gate. Update ticks that gate and draws the debug overlay, and pauses are passed
 * on to the ad-behaviour and analytics code. An empty gate_ marks a root that was never set up,
 * and both Update and the pause handler then do nothing.
 */
#include "services/zq_sdk_bundle_behaviour.h"

#include "engine/core/frame_time.h"
#include "engine/resources/fields.h"
#include "engine/ui/overlay.h"
#include "services/ab/local_build_suffix.h"
#include "services/ads/score/ad_behavior_lifecycle_bridge.h"
#include "services/analytics/analytics_manager.h"
#include "services/core/zq_co_delegator.h"
#include "services/gate/age_signals_mgr.h"
#include "services/sdk/device_sdk.h"
#include "services/sdk_bundle.h"
#include "services/zq_sdk_time.h"

namespace millrace::Veltro {
namespace {

constexpr const TaggedLog& kLog = kBundleLog;
constexpr OverlayStyle kOverlayStyle{.size = 40, .bold = true, .color = {0, 1, 0, 1}};

Handle<ZQSDKBundleBehaviour>& LiveRoot() { return Global<Handle<ZQSDKBundleBehaviour>>(); }

}  // namespace

const RegisterComponent<ZQSDKBundleBehaviour> kZQSDKBundleBehaviour;

void ZQSDKBundleBehaviour::Describe(Fields& field) {
  field("ZQLogLevel", ZQLogLevel);
  field("enableAgeSignals", gateOptions.enableAgeSignals);
  field("ageSignalsTimeout", gateOptions.ageSignalsTimeout);
  field("waitCallBackTime", gateOptions.waitCallBackTime);
  field("updateInterval", updateInterval);
}

Handle<ZQSDKBundleBehaviour> ZQSDKBundleBehaviour::Instance() { return LiveRoot(); }

std::optional<AgeSignalsResult> ZQSDKBundleBehaviour::GetAgeSignalsResult() {
  return AgeSignalsMgr::Instance().CurrentResult();
}

bool ZQSDKBundleBehaviour::IsUserAdult() {
  const auto result = GetAgeSignalsResult();
  // False only for a result that has a shared status and is not a verified adult. No result, or
  // one without a shared status, counts as adult.
  return !result || result->IsVerifiedAdult() || !result->HasSharedStatus();
}

bool ZQSDKBundleBehaviour::ShouldRestrictAds() {
  return AgeSignalsMgr::Instance().ShouldRestrictAds();
}

void ZQSDKBundleBehaviour::RequestFallbackATT(std::string_view reason) {
  // A request made before the root has woken or has its gate is dropped, not kept for later.
  if (const auto root = Instance(); root && root->gate_) root->gate_->ContinueWithoutATT(reason);
}

float ZQSDKBundleBehaviour::GetIntervalFPS() {
  const auto root = Instance();
  // Avoids dividing by zero before the first sample and just after a reset. 30 frames in 0.5
  // seconds give 60. Frames are counted only while enableFPS is on, so with it off this stays 0.
  if (!root || root->elapsedIntervalTime_ <= 0) return 0;
  return static_cast<float>(root->intervalFrameCount_) / root->elapsedIntervalTime_;
}

float ZQSDKBundleBehaviour::GetIntervalFrameMS() {
  const float fps = GetIntervalFPS();
  return fps > 0 ? 1000 / fps : 0;
}

void ZQSDKBundleBehaviour::Awake() {
  if (GetNode().Parent()) {
    throw std::logic_error("The services' root object has to sit at the root level of the scene.");
  }
  // Asks Load directly, because SDKSettings() would quietly fall back to the defaults when the
  // file is missing.
  if (!SDKBundleSettings::Load()) throw std::runtime_error("Can't find ZQSDKBundle Settings file.");
  // A second root leaves before it touches the shared handle or creates a gate, so the first one
  // stays in charge.
  if (Instance()) {
    kLog.Warning("检测到重复的ZQSDKBundle实例，销毁当前对象");
    return GetNode().Destroy();
  }
  LiveRoot() = this;
  ZQLog::Initialize(ZQLogLevel);

  // Written only while empty, so later updates of the game keep the version that was recorded
  // first.
  if (SDKBundle::GetFirstAppVersion().empty()) SDKBundle::SetFirstAppVersion(ApplicationVersion());
  ApplyLocalBuildSuffix();
  try {
    InitializeBaseComponents();
  } catch (const std::exception& error) {
    kLog.Error("基础组件初始化失败: {}", error.what());
    throw;
  }
  kLog.Info("ZQSDKBundle初始化开始");
}

void ZQSDKBundleBehaviour::InitializeBaseComponents() {
  Node::Create("CoDelegator")->Add<ZQCoDelegator>();
  // Called for its effect alone: it brings the play-time clock into being before the gate begins.
  ZQSDKTime::Instance();
  kLog.Info("基础组件初始化完成");

  gate_.emplace(gateOptions);
  if (Sdk<DeviceSdk>().IsEditor()) {
    kLog.Info("Running in an editor: the gate is skipped");
    gate_->Skip();
  } else {
    gate_->Begin();
  }
}

void ZQSDKBundleBehaviour::Update() {
  if (!gate_) return;
  gate_->Tick(FrameTime::Delta());
  const SDKBundleSettings& settings = SDKBundle::SDKSettings();
  if (settings.enableFPS) SampleFrameRate();
  if (settings.enableFPS || settings.enableDevMode) DrawOverlay();
}

void ZQSDKBundleBehaviour::OnApplicationPause(bool paused) {
  if (!gate_) return;
  // Going away concerns only the ad-behaviour bridge; coming back tells analytics first and the
  // bridge second.
  if (paused) return AdBehaviorLifecycleBridge::OnEnginePause();
  kLog.Info("应用恢复前台，触发Analytics恢复事件");
  AnalyticsManager::OnApplicationResume();
  AdBehaviorLifecycleBridge::OnEngineResume();
}

void ZQSDKBundleBehaviour::SampleFrameRate() {
  ++intervalFrameCount_;
  elapsedIntervalTime_ += FrameTime::UnscaledDelta();
  if (elapsedIntervalTime_ < updateInterval) return;
  // The text has to be made before the counters are cleared, because both getters compute from
  // them. With 30 frames in 0.5 seconds it reads "FPS: 60.00 (16.67 ms)".
  fpsText_ = fmt::format("FPS: {:.2f} ({:.2f} ms)", GetIntervalFPS(), GetIntervalFrameMS());
  intervalFrameCount_ = 0;
  elapsedIntervalTime_ = 0;
}

void ZQSDKBundleBehaviour::DrawOverlay() const {
  Overlay::Label({40, 0}, fpsText_, kOverlayStyle);
  Overlay::Label({40, 60}, "Dev Test", kOverlayStyle);
  if (const auto age = GetAgeSignalsResult(); age && SDKBundle::IsEnableDevMode()) {
    Overlay::Label({40, 120}, "Age: " + age->GetAgeRangeDescription(), kOverlayStyle);
  }
}

}  // namespace millrace::Veltro
