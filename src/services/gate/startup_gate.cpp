/*
 * Leads the start-up through consent, tracking and age signals, then starts analytics and ads. An
 * answer comes as an event: its handler unsubscribes, marks the step done and calls the next one,
 * until FinishAgeSignalsStep reaches StartServices. Tick is the watchdog, which has ForceStart cut
 * the open steps short once the wait is too long. Answers can still come after that;
 * isInitialized_ holds a value from the moment the start begins, and this keeps the services from
 * being started again.
 */
#include "services/gate/startup_gate.h"

#include "engine/core/host.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/analytics_manager.h"
#include "services/core/error_text.h"
#include "services/core/zq_co_delegator.h"
#include "services/core/zq_log.h"
#include "services/gate/age_signals_mgr.h"
#include "services/gate/consent_mgr.h"
#include "services/gate/tracking.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr const TaggedLog& kLog = kBundleLog;
// The watchdog says that it is still waiting every so many seconds, after a first quiet while.
constexpr int kQuietSeconds = 30;
constexpr int kProgressSeconds = 10;

std::string TrackingState() { return EnumName(Tracking::CurrentATTState()); }

}  // namespace

void StartupGate::Begin() {
  // Set before Init, which can raise the consent event before it returns. The steps may then run
  // through to StartServices, which clears this flag; set later, it would leave the watchdog
  // running.
  isWaitCallBack_ = true;
  kLog.Info("开始GDPR/UMP初始化流程");
  kLog.Info("[UMP_ATT] runtime_mode={}", ConsentMgr::ModeName());
  ConsentMgr& consent = ConsentMgr::Instance();
  consent.ConsentCallBackEvent.Add(this, &StartupGate::OnConsentAnswer);
  if (kLog.Try("GDPR流程启动失败: ", [&] { consent.Init(); })) return;
  // Consent has failed to start, so its event must not lead into OnConsentAnswer any more.
  consent.ConsentCallBackEvent.RemoveAllOf(this);
  ContinueWithoutATT(SDKBundle::IsIOSUmpATTConsentGateEnabled() ? "ump_start_exception"
                                                                : "legacy_ump_start_exception");
}

// StartServices only logs these flags and does not check them. ForceStart also ends here.
void StartupGate::Skip() {
  consentCompleted_ = attCompleted_ = ageSignalsCompleted_ = true;
  StartServices();
}

void StartupGate::OnConsentAnswer() {
  kLog.Info("收到GDPR/UMP回调");
  // The watchdog's limit starts again: with 60 seconds, an answer after 50 moves the forced start
  // to 110.
  curWaitCallBackTime_ = 0;
  ConsentMgr::Instance().ConsentCallBackEvent.RemoveAllOf(this);
  if (Host::Get().platform == PlatformKind::IOS) {
    RequestATT(ConsentMgr::ModeName());
  } else {
    ContinueWithoutATT("legacy_non_ios");
  }
}

// Counts both consent and tracking as done. Once the services' start has begun, this does no more
// than log.
void StartupGate::ContinueWithoutATT(std::string_view reason) {
  kLog.Info("[UMP_ATT] action=skip_att reason={}, continueSdkInit=true", reason);
  consentCompleted_ = true;
  FinishTrackingStep("late_consent_decision");
}

void StartupGate::RequestATT(std::string_view reason) {
  // The flag is not cleared again, so one gate asks for tracking at most once.
  if (std::exchange(attRequestStarted_, true)) {
    return kLog.Warning("[UMP_ATT] duplicate_att_request ignored=true, reason={}, currentState={}",
                        reason, TrackingState());
  }
  // A fallback may have marked the step done already; clearing it makes FinishAgeSignalsStep wait
  // for the tracking answer.
  attCompleted_ = false;
  consentCompleted_ = true;
  Tracking::callBackEvent().Add(this, &StartupGate::OnTrackingAnswer);
  kLog.Info("[UMP_ATT] action=request_att reason={}", reason);
  kLog.Info("[UMP_ATT] att_request_start currentState={}, reason={}", TrackingState(), reason);
  try {
    Tracking::TryRequestTrackingSafe();
  } catch (const std::exception& error) {
    Tracking::callBackEvent().RemoveAllOf(this);
    kLog.Error("[UMP_ATT] att_request_exception type={}, message={}", ErrorTypeName(error),
               error.what());
    ContinueWithoutATT("att_request_exception");
  }
}

void StartupGate::OnTrackingAnswer() {
  Tracking::callBackEvent().RemoveAllOf(this);
  // The status is read only for the log, so an exception from it must not keep the step from
  // finishing.
  try {
    kLog.Info("[UMP_ATT] att_callback state={}, authorized={}, continueSdkInit=true",
              TrackingState(), ToText(Tracking::IsAdvertisingTrackingAuthorized()));
  } catch (const std::exception& error) {
    kLog.Error("[UMP_ATT] att_callback_status_exception type={}, message={}", ErrorTypeName(error),
               error.what());
  }
  FinishTrackingStep("late_att_callback");
}

void StartupGate::FinishTrackingStep(std::string_view lateEvent) {
  attCompleted_ = true;
  // This tests whether there is a value, not whether it is true: a start that failed also counts
  // as begun.
  if (!isInitialized_) return StartAgeSignals();
  kLog.Info("[UMP_ATT] {} handled=true, sdkInitStarted={}, sdkInitialized={}", lateEvent,
            ToText(sdkInitStarted_), ToText(*isInitialized_));
}

void StartupGate::StartAgeSignals() {
  // Reached when age signals ended while tracking was still open: FinishAgeSignalsStep had put off
  // the start, and the tracking answer now lets it through.
  if (ageSignalsCompleted_) {
    kLog.Info("Age Signals流程已完成，跳过");
    return FinishAgeSignalsStep();
  }
  kLog.Info("开始Age Signals流程");
  if (!options_.enableAgeSignals) {
    kLog.Info("Age Signals已禁用，直接跳过");
    return FinishAgeSignalsStep();
  }
  const bool asked = kLog.Try("Age Signals初始化失败: ", [this] {
    kLog.Info("初始化Age Signals管理器...");
    AgeSignalsMgr& ageSignals = AgeSignalsMgr::Instance();
    ageSignals.Init();
    // Subscribed before the coroutine is made, because a request that fails on submission raises
    // the event straight away.
    ageSignals.AgeSignalsCallBackEvent.Add(this, &StartupGate::OnAgeSignalsAnswer);
    ZQCoDelegator::Coroutine(ageSignals.RequestAgeSignalsCoroutine(options_.ageSignalsTimeout));
  });
  // An exception on the way counts the step as done.
  if (!asked) FinishAgeSignalsStep();
}

void StartupGate::OnAgeSignalsAnswer() {
  AgeSignalsMgr& ageSignals = AgeSignalsMgr::Instance();
  ageSignals.AgeSignalsCallBackEvent.RemoveAllOf(this);
  // After a failure this may be an earlier good result. With none at all, the empty one logs
  // "null" and "N/A".
  const AgeSignalsResult result = ageSignals.CurrentResult().value_or(AgeSignalsResult{});
  kLog.Info("Age Signals检测完成");
  kLog.Info("  - 验证状态: {}", result.GetVerificationStatus() ? result.StatusText() : "null");
  kLog.Info("  - 年龄范围: {}", result.GetAgeRangeDescription());
  kLog.Info("  - 需要限制: {}", ToText(ageSignals.ShouldRestrictAds()));
  FinishAgeSignalsStep();
}

// Marks the step done even when the start has to wait, so that FinishTrackingStep can come back
// through StartAgeSignals.
void StartupGate::FinishAgeSignalsStep() {
  ageSignalsCompleted_ = true;
  if (isInitialized_) return kLog.Info("SDK已经初始化过，跳过重复初始化");
  // A fallback can have begun this step before a late consent answer put up the tracking prompt.
  if (!attCompleted_) return kLog.Info("ATT流程未完成，延迟SDK初始化");
  kLog.Info("所有前置条件满足，开始初始化SDK");
  StartServices();
}

void StartupGate::Tick(float seconds) {
  if (!isWaitCallBack_) return;
  curWaitCallBackTime_ += seconds;
  const int whole = static_cast<int>(curWaitCallBackTime_);
  // The first line comes at 40 seconds, then at 50 and so on, as 30 itself is not above the quiet
  // time. Many ticks fall within one second; lastLogSec_ lets only the first of them log.
  if (whole > kQuietSeconds && whole % kProgressSeconds == 0 &&
      std::exchange(lastLogSec_, whole) != whole) {
    kLog.Info("等待回调中... GDPR: {}, ATT: {}, AgeSignals: {}, ATT状态: {}, 已等待: {:.1f}秒",
              ToText(consentCompleted_), ToText(attCompleted_), ToText(ageSignalsCompleted_),
              TrackingState(), curWaitCallBackTime_);
  }
  if (curWaitCallBackTime_ < options_.waitCallBackTime) return;

  kLog.Warning("等待回调超时({}秒)，执行强制初始化", options_.waitCallBackTime);
  // Cleared before the attempt: if it throws while the gate is still waiting, the next one comes a
  // full limit later.
  curWaitCallBackTime_ = 0;
  if (!kLog.Try("超时处理异常: ", [this] { ForceStart(); }))
    ContinueWithoutATT("timeout_handler_exception");
}

// Unsubscribes first, because ForceCompleteATT raises the tracking event, and OnTrackingAnswer
// would then begin the age signals step. The age signals event stays subscribed: ForceComplete
// raises it at once for a pending request, and if tracking is done OnAgeSignalsAnswer starts the
// services from there. Skip then finds them started and only logs a warning.
void StartupGate::ForceStart() {
  ConsentMgr::Instance().ConsentCallBackEvent.RemoveAllOf(this);
  Tracking::callBackEvent().RemoveAllOf(this);
  kLog.Warning(
      "[UMP_ATT] flow_timeout consentCompleted={}, attCompleted={}, attState={}, "
      "continueSdkInit=true",
      ToText(consentCompleted_), ToText(attCompleted_), TrackingState());
  if (!attCompleted_ && Tracking::CurrentATTState() == ATTState::Requesting) {
    kLog.Info("强制完成ATT流程");
    Tracking::ForceCompleteATT();
  }
  if (!ageSignalsCompleted_) {
    kLog.Info("强制完成Age Signals流程");
    AgeSignalsMgr::Instance().ForceComplete();
  }
  kLog.Info("超时强制初始化SDK");
  Skip();
}

void StartupGate::StartServices() {
  if (isInitialized_) return kLog.Warning("SDK已初始化，避免重复初始化");
  sdkInitStarted_ = true;
  // From here the optional has a value, so a call that comes in during the start, or after it
  // failed, returns at the check above. Hence there is one attempt, and a failure stays false.
  isInitialized_ = false;
  isWaitCallBack_ = false;
  kLog.Info("[UMP_ATT] sdk_init_start consentCompleted={}, attCompleted={}, ageSignalsCompleted={}",
            ToText(consentCompleted_), ToText(attCompleted_), ToText(ageSignalsCompleted_));
  kLog.Info("=== 开始SDK核心初始化 ===");
  try {
    kLog.Info("正在初始化Analytics...");
    // Analytics comes first; if it throws, the ads are not started.
    AnalyticsManager::Initialize();
    kLog.Info("Analytics初始化完成");
    kLog.Info("正在初始化Ads...");
    AdManager::Instance().Init();
    kLog.Info("Ads初始化完成");
  } catch (const std::exception& error) {
    sdkInitStarted_ = false;
    kLog.Error("SDK初始化失败: {}", error.what());
    return kLog.Info("[UMP_ATT] sdk_init_complete success=false, exceptionType={}",
                     ErrorTypeName(error));
  }
  isInitialized_ = true;
  kLog.Info("=== SDK初始化完成 ===");
  kLog.Info("[UMP_ATT] sdk_init_complete success=true");
}

}  // namespace millrace::Veltro
