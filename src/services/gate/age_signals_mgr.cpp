/*
 * Runs one age request at a time against the platform's SDK and keeps what came of it. A request
 * sets the state to Requesting; an answer, an exception or the time limit then sets it to
 * Completed, stores a result or an error, and raises the events. The listeners carry the sequence
 * number of their request, so an answer that comes after the limit is dropped. Init has to succeed
 * first: without it a request is refused with a log line and raises no event.
 */
#include "services/gate/age_signals_mgr.h"

#include "engine/core/date_time.h"
#include "services/core/main_thread_dispatcher.h"
#include "services/core/zq_log.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{"AgeSignalsMgr"};
constexpr float kPollSeconds = 0.5f;
constexpr int kUnrestrictedAge = 13;

// These lie outside -8 to -1 and are not -10, so AgeSignalsError counts none of them as retryable
// or as an outdated SDK.
constexpr int kRequestFailed = -100;
constexpr int kSuccessCallbackFailed = -101;
constexpr int kFailureCallbackFailed = -102;
constexpr int kResultFailed = -103;

// ISO 8601.
std::string DateText(std::optional<std::int64_t> unixMilliseconds) {
  // The first millisecond past that year, hence the exclusive comparison below: the text has room
  // for four digits of the year.
  constexpr std::int64_t kEndOfYear9999 = 253'402'300'800'000;
  if (!unixMilliseconds || *unixMilliseconds < 0 || *unixMilliseconds >= kEndOfYear9999)
    return "null";
  // Whole seconds go through DateTime, and the milliseconds are put back as text: 1700000000123
  // gives 2023-11-14T22:13:20.1230000Z.
  const DateTime time(static_cast<double>(*unixMilliseconds / 1000));
  return fmt::format("{}.{:03}0000Z", time.ToString("yyyy-MM-ddTHH:mm:ss"),
                     *unixMilliseconds % 1000);
}

// The install ID identifies a device, so it reaches the log in dev mode only.
void LogSignals(const AgeSignals& signals) {
  kLog.Info("userStatus: {}", BoundText(signals.userStatus));
  kLog.Info("ageLower: {}", BoundText(signals.ageLower));
  kLog.Info("ageUpper: {}", BoundText(signals.ageUpper));
  if (SDKBundle::IsEnableDevMode()) kLog.Info("installId: {}", signals.installId.value_or("null"));
  kLog.Info("mostRecentApprovalDate: {}", DateText(signals.mostRecentApprovalDate));
}

}  // namespace

// After an exception isInitialized_ stays false, so Init may be called again; after a success a
// further call only warns.
void AgeSignalsMgr::Init() {
  if (isInitialized_) return kLog.Warning("AgeSignalsMgr already initialized");
  kLog.Info("Initializing AgeSignalsMgr...");
  try {
    Sdk<AgeSignalsSdk>().CreateManager();
  } catch (const std::exception& error) {
    kLog.Error("Failed to init Android manager: {}", error.what());
    return kLog.Error("Failed to initialize AgeSignalsMgr: {}", error.what());
  }
  kLog.Info("Android AgeSignalsManager initialized");
  isInitialized_ = true;
  kLog.Info("AgeSignalsMgr initialized successfully");
}

// If the request is refused or fails on submission, the state is not Requesting and the loop ends
// at once. If an earlier request is still pending, no new one is made and this waits for that one,
// under its own limit.
Task AgeSignalsMgr::RequestAgeSignalsCoroutine(float timeout) {
  RequestAgeSignals();
  // The time is counted in polls, not measured: a limit of 5 allows ten waits, and one of 0.7 ends
  // at 1.0.
  for (float elapsed = 0; IsRequesting(); elapsed += kPollSeconds) {
    if (elapsed >= timeout) {
      kLog.Warning("Age signals request timed out");
      co_return ForceComplete();
    }
    co_await Seconds(kPollSeconds);
  }
}

// Copies the sequence number when the listener is made and compares it with the member when the
// answer comes. If request 1 times out the member becomes 2, so the listener holding 1 only logs a
// warning. An exception from the handler ends the request with the error code given for this kind
// of answer.
template <class Answer>
std::function<void(Answer)> AgeSignalsMgr::Listen(const char* kind, int errorCode,
                                                  void (AgeSignalsMgr::*handle)(const Answer&)) {
  return MainThreadDispatcher::Wrap(
      [=, this, sequence = activeRequestSequence_](const Answer& answer) {
        if (sequence != activeRequestSequence_) {
          return kLog.Warning("Ignoring outdated {} callback (seq {} vs {})", ToLowerAscii(kind),
                              sequence, activeRequestSequence_);
        }
        try {
          (this->*handle)(answer);
        } catch (const std::exception& error) {
          kLog.Error("Error in {} callback: {}", ToLowerAscii(kind), error.what());
          EndWithError({errorCode, fmt::format("{} callback error: {}", kind, error.what())});
        }
      });
}

void AgeSignalsMgr::RequestAgeSignals() {
  if (!isInitialized_) return kLog.Error("AgeSignalsMgr not initialized");
  if (IsRequesting()) return kLog.Warning("Age signals request already in progress");
  kLog.Info("Requesting age signals...");
  // Set before Check, since an answer handled during that call would otherwise have its Completed
  // overwritten. The sequence number also has to advance before Listen copies it.
  state_ = State::Requesting;
  ++activeRequestSequence_;
  try {
    AgeSignalsSdk& sdk = Sdk<AgeSignalsSdk>();
    kLog.Info("AgeSignalsRequest created successfully");
    sdk.Check(Listen("Success", kSuccessCallbackFailed, &AgeSignalsMgr::OnSuccess),
              Listen("Failure", kFailureCallbackFailed, &AgeSignalsMgr::OnFailure));
    kLog.Info("checkAgeSignals called");
    kLog.Info("Success listener added");
    kLog.Info("Failure listener added - Age signals request submitted");
  } catch (const std::exception& error) {
    kLog.Error("Failed to submit request: {}", error.what());
    kLog.Error("Failed to request age signals: {}", error.what());
    EndWithError({kRequestFailed, fmt::format("Request failed: {}", error.what())});
  }
}

void AgeSignalsMgr::OnSuccess(const AgeSignals& signals) {
  try {
    kLog.Info("Processing success result...");
    LogSignals(signals);
    // The timestamp is seconds times 1000, rounded to a whole millisecond.
    currentResult_ = {signals, std::llround(DateTime::UtcNow().SecondsSinceEpoch() * 1000)};
    // The state is final before the events go out, so a subscriber that queries the manager sees
    // the finished request. An earlier lastError_ is kept after a success; lastFetchFailed_ tells
    // how the latest request ended.
    state_ = State::Completed;
    lastFetchFailed_ = false;
    kLog.Info("Age signals result: {}", currentResult_->ToString());
    OnAgeSignalsSuccessEvent(*currentResult_);
    OnAgeSignalsComplete(currentResult_);
    AgeSignalsCallBackEvent();
  } catch (const std::exception& error) {
    kLog.Error("Error processing success result: {}", error.what());
    EndWithError({kResultFailed, fmt::format("Result parsing error: {}", error.what())});
  }
}

// The SDK's own code is used only when the exception's class name contains AgeSignalsException;
// otherwise the error keeps -100. A code of -3 then counts as retryable, and -10 as an outdated
// SDK.
void AgeSignalsMgr::OnFailure(const AgeSignalsFailure& failure) {
  AgeSignalsError error{kRequestFailed,
                        failure.message.empty() ? "Unknown error" : failure.message};
  kLog.Info("Exception message: {}", failure.message);
  kLog.Info("Exception class: {}", failure.className);
  if (failure.errorCode && failure.className.find("AgeSignalsException") != std::string::npos) {
    error.errorCode = *failure.errorCode;
    kLog.Info("Extracted error code: {}", error.errorCode);
  }
  EndWithError(error);
}

// The kind of error changes only the log lines: nothing is retried here.
void AgeSignalsMgr::EndWithError(const AgeSignalsError& error) {
  kLog.Error("Age signals error: {}", error.ToString());
  if (error.IsSdkVersionOutdated()) {
    kLog.Error("SDK version is outdated, please upgrade age-signals dependency");
  } else if (error.IsRetryable()) {
    kLog.Warning("Error {} is retryable, consider implementing retry logic", error.errorCode);
  }
  AnnounceFailure(error, "error");
}

void AgeSignalsMgr::ForceComplete() {
  if (!IsRequesting()) return;
  kLog.Info("Force completing request (timeout)");
  // Advanced before the failure is announced, which makes the listeners of this request outdated.
  ++activeRequestSequence_;
  AnnounceFailure({TIMEOUT_ERROR_CODE, "Age signals request timed out"}, "timeout");
}

// Leaves currentResult_ alone, so OnAgeSignalsComplete may hand on the result of an earlier
// request, or nothing if there was none.
void AgeSignalsMgr::AnnounceFailure(const AgeSignalsError& error, const char* cause) {
  if (currentResult_) kLog.Info("Keeping previous successful result after {}", cause);
  state_ = State::Completed;
  lastFetchFailed_ = true;
  lastError_ = error;
  OnAgeSignalsErrorEvent(error);
  OnAgeSignalsComplete(currentResult_);
  AgeSignalsCallBackEvent();
}

// Does not touch the state or the sequence number: a pending request goes on, and its answer fills
// the cache again.
void AgeSignalsMgr::ClearCache() {
  currentResult_.reset();
  lastError_.reset();
  lastFetchFailed_ = false;
  kLog.Info("Cache cleared");
}

// Without a result ads are not restricted. A missing upper bound is read as 13 and so not as a
// child: a declared 0-12 is restricted, a declared 13-15 or 16+ is not. Supervision restricts at
// whatever age, also while approval is pending or denied.
bool AgeSignalsMgr::ShouldRestrictAds() const {
  if (!currentResult_) return false;
  const bool child = currentResult_->ageUpper.value_or(kUnrestrictedAge) < kUnrestrictedAge;
  return currentResult_->IsSupervised() || (currentResult_->IsDeclared() && child);
}

}  // namespace millrace::Veltro
