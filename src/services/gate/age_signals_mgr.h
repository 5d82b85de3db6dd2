#pragma once

#include <optional>

#include "engine/core/task.h"
#include "foundation/singletons/singleton.h"
#include "services/gate/age_signals_result.h"

namespace millrace::Veltro {

// Asks the platform about the player's age, and decides whether ads have to be restricted. A
// request ends with a result, an error or its time limit; a good result outlasts later failures.
class AgeSignalsMgr : public Singleton<AgeSignalsMgr> {
 public:
  static constexpr int TIMEOUT_ERROR_CODE = -200;

  // Never throws. After a failure no request is made, and so none is ever answered.
  void Init();
  // One request. The limit is in seconds, counted in steps of half a second.
  Task RequestAgeSignalsCoroutine(float timeout);
  // Ends a pending request as timed out. Its answer, if one still comes, is ignored.
  void ForceComplete();
  void ClearCache();

  // For a supervised player, and one who declared an age below 13.
  bool ShouldRestrictAds() const;
  const std::optional<AgeSignalsResult>& CurrentResult() const { return currentResult_; }
  const std::optional<AgeSignalsError>& LastError() const { return lastError_; }
  bool IsInitialized() const { return isInitialized_; }
  bool IsRequesting() const { return state_ == State::Requesting; }
  bool IsCompleted() const { return state_ == State::Completed; }
  bool HasSuccessfulFetch() const { return currentResult_.has_value(); }
  bool LastFetchFailed() const { return lastFetchFailed_; }

  // A request ends with one of the first two, and then both of the others.
  Event<const AgeSignalsResult&> OnAgeSignalsSuccessEvent;
  Event<const AgeSignalsError&> OnAgeSignalsErrorEvent;
  Event<const std::optional<AgeSignalsResult>&> OnAgeSignalsComplete;
  Event<> AgeSignalsCallBackEvent;

 private:
  enum class State { Idle, Requesting, Completed };

  void RequestAgeSignals();
  // A listener for the current request that may be called on any thread.
  template <class Answer>
  std::function<void(Answer)> Listen(const char* kind, int errorCode,
                                     void (AgeSignalsMgr::*handle)(const Answer&));
  void OnSuccess(const AgeSignals& signals);
  void OnFailure(const AgeSignalsFailure& failure);
  void EndWithError(const AgeSignalsError& error);
  void AnnounceFailure(const AgeSignalsError& error, const char* cause);

  bool isInitialized_ = false;
  State state_ = State::Idle;
  int activeRequestSequence_ = 0;
  bool lastFetchFailed_ = false;
  std::optional<AgeSignalsResult> currentResult_;
  std::optional<AgeSignalsError> lastError_;
};

}  // namespace millrace::Veltro
