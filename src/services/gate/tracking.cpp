/*
 * Asks iOS for tracking authorisation, with a delay, a time limit and retries, and raises
 * callBackEvent when that has ended. The state lives in one global object. Its task_ is either the
 * wait before an attempt or the time limit of the attempt under way, so Schedule and Finish stop
 * whichever is pending. A request off iOS completes at once.
 */
#include "services/gate/tracking.h"

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "services/core/versions.h"
#include "services/core/zq_co_delegator.h"
#include "services/sdk/device_sdk.h"

namespace millrace::Veltro {
namespace {

// The system shows no prompt to an app that has only just become active.
constexpr float kRequestDelay = 0.5f;

bool IsIOS() { return Host::Get().platform == PlatformKind::IOS; }

// "1.2.0-beta3" gives version 1.2.0 and beta 3; a mark without a readable number gives beta 0, and
// no mark gives no beta. The version is a view into the caller's text, which has to outlive this.
struct BetaVersion {
  explicit BetaVersion(std::string_view text) {
    constexpr std::string_view kMark = "-beta";
    const std::size_t mark = text.find(kMark);
    version = text.substr(0, mark);
    if (mark != text.npos) beta = ParseInt(text.substr(mark + kMark.size())).value_or(0);
  }

  std::string_view version;
  std::optional<int> beta;
};

}  // namespace

Tracking& Tracking::Get() { return Global<Tracking>(); }

Event<>& Tracking::callBackEvent() { return Get().callBackEvent_; }

ATTState Tracking::CurrentATTState() { return Get().currentState_; }

// Asks the system, not currentState_: Completed says that the request ended, not that the player
// agreed.
bool Tracking::IsAdvertisingTrackingAuthorized() {
  return IsIOS() && Sdk<DeviceSdk>().TrackingAuthorizationStatus() == ATT_STATUS_AUTHORIZED;
}

void Tracking::TryRequestTrackingSafe() {
  if (CurrentATTState() == ATTState::Requesting) {
    return Log::Warning("[ATT_Tracking] ATT请求正在进行中，忽略重复请求");
  }
  if (!IsIOS()) {
    Log::Info("[ATT_Tracking] 非iOS平台，跳过ATT请求");
    return Get().Finish(ATTState::Completed);
  }
  // Set before the delay begins, so a second call during it is ignored.
  Get().currentState_ = ATTState::Requesting;
  Get().Schedule(Get().DelayedRequest());
}

// Raises the event before returning, so a caller that doesn't want it has to unsubscribe first.
void Tracking::ForceCompleteATT() {
  if (CurrentATTState() != ATTState::Requesting) return;
  Log::Warning("[ATT_Tracking] 强制完成ATT流程");
  Get().Finish(ATTState::Completed);
}

// Drops a pending wait or time limit without raising the event.
void Tracking::ResetATTState() {
  Log::Info("[ATT_Tracking] 重置ATT状态");
  Get().currentState_ = ATTState::NotInitialized;
  Get().retryCount_ = 0;
  Get().task_.Stop();
}

// The beta counts only between equal version texts: 1.2.0-beta2 is below 1.2.0-beta3, and both are
// below 1.2.0. For 1.3.0-beta1 and 1.2.0 the versions alone decide.
int Tracking::CompareVersions(std::string_view a, std::string_view b) {
  const BetaVersion first(a);
  const BetaVersion second(b);
  if (first.version != second.version || first.beta == second.beta) {
    return CompareVersion(first.version, second.version);
  }
  if (!first.beta || !second.beta) return first.beta ? -1 : 1;
  return first.beta < second.beta ? -1 : 1;
}

Task Tracking::DelayedRequest() {
  co_await NextFrame();
  co_await Seconds(kRequestDelay);
  Log::Info("[ATT_Tracking] 开始执行ATT请求");
  Request();
}

Task Tracking::RetryRequest() {
  co_await Seconds(RETRY_DELAY);
  Log::Info("[ATT_Tracking] 开始重试ATT请求");
  Request();
}

void Tracking::Request() {
  // The time limit is set before the SDK is called, so that an answer given during the call finds
  // it in task_ and can stop it.
  task_ = CallAfter(ATT_TIMEOUT, this, [this] { OnRequestTimedOut(); });
  const auto onStatus = Guard(this, [this](std::optional<int> status) { OnStatus(status); });
  if (!CatchAndLog("[ATT_Tracking]",
                   [&] { Sdk<DeviceSdk>().RequestTrackingAuthorization(onStatus); })) {
    OnRequestFailed();
  }
}

// An answer after the end is dropped. A refusal completes the request like a consent does; only a
// missing or undetermined status is tried again.
void Tracking::OnStatus(std::optional<int> status) {
  if (currentState_ != ATTState::Requesting) return;
  if (!status || status == ATT_STATUS_NOT_DETERMINED) return OnRequestFailed();
  Finish(ATTState::Completed);
}

// Shares retryCount_ with OnRequestTimedOut, so failures and timeouts use up the same allowance,
// and the last one decides between Failed and Timeout.
void Tracking::OnRequestFailed() {
  Log::Error("[ATT_Tracking] ATT请求失败");
  if (++retryCount_ >= MAX_RETRY_COUNT) {
    Log::Error("[ATT_Tracking] ATT请求重试次数已达上限，标记为失败");
    return Finish(ATTState::Failed);
  }
  Log::Info("[ATT_Tracking] 准备重试ATT请求 ({}/{})", retryCount_, MAX_RETRY_COUNT);
  Schedule(RetryRequest());
}

void Tracking::OnRequestTimedOut() {
  Log::Warning("[ATT_Tracking] ATT请求超时");
  if (++retryCount_ >= MAX_RETRY_COUNT) {
    Log::Error("[ATT_Tracking] ATT请求超时重试次数已达上限，标记为超时");
    return Finish(ATTState::Timeout);
  }
  Log::Info("[ATT_Tracking] 超时后准备重试ATT请求 ({}/{})", retryCount_, MAX_RETRY_COUNT);
  Schedule(RetryRequest());
}

void Tracking::Schedule(Task next) {
  // After a failure this stops the attempt's time limit, which would otherwise count the same
  // attempt a second time.
  task_.Stop();
  task_ = ZQCoDelegator::Coroutine(std::move(next));
}

// The state and the count are settled before the event, so a subscriber sees the outcome and can
// make a new request from its handler. An exception from a subscriber is logged here.
void Tracking::Finish(ATTState state) {
  task_.Stop();
  currentState_ = state;
  retryCount_ = 0;
  Log::Info("[ATT_Tracking] 调用ATT完成回调");
  CatchAndLog("[ATT_Tracking] ATT回调执行异常", callBackEvent_);
}

}  // namespace millrace::Veltro
