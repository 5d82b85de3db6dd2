#pragma once

#include <optional>
#include <string_view>

#include "engine/core/handle.h"

namespace millrace::Veltro {

// Holds the services back until the player's privacy is settled: consent, then on iOS tracking
// authorisation, then age signals. A step that fails counts as done, and a watchdog starts the
// services anyway when a step never answers. They are started at most once a run.
class StartupGate : public Tracked {
 public:
  struct Options {
    bool enableAgeSignals = true;
    float ageSignalsTimeout = 5;  // Seconds.
    float waitCallBackTime = 60;  // From the start, and again from the consent answer.
  };

  explicit StartupGate(Options options) : options_(options) {}

  void Begin();
  // Starts the services at once, without asking anything.
  void Skip();
  void Tick(float seconds);
  void ContinueWithoutATT(std::string_view reason);

  // Nothing while the gate holds; then whether the services' start succeeded.
  std::optional<bool> IsInitialized() const { return isInitialized_; }

 private:
  void OnConsentAnswer();
  void RequestATT(std::string_view reason);
  void OnTrackingAnswer();
  // Goes on to the age signals; once the gate has ended it only logs `lateEvent`.
  void FinishTrackingStep(std::string_view lateEvent);
  void StartAgeSignals();
  void OnAgeSignalsAnswer();
  void FinishAgeSignalsStep();
  void ForceStart();
  void StartServices();

  Options options_;
  bool consentCompleted_ = false;
  bool attCompleted_ = false;
  bool ageSignalsCompleted_ = false;
  bool attRequestStarted_ = false;
  bool sdkInitStarted_ = false;
  std::optional<bool> isInitialized_;

  bool isWaitCallBack_ = false;
  float curWaitCallBackTime_ = 0;
  int lastLogSec_ = -1;
};

}  // namespace millrace::Veltro
