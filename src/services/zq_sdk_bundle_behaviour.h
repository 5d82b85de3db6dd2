#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "services/core/zq_log.h"
#include "services/gate/age_signals_result.h"
#include "services/gate/startup_gate.h"

namespace millrace::Veltro {

// The root of the services, on a root node of the first scene. It starts the play-time clock and
// the gate, and passes on pauses. Nothing in the game waits for it.
class ZQSDKBundleBehaviour : public Component {
 public:
  // Empty until one has woken.
  static Handle<ZQSDKBundleBehaviour> Instance();

  static std::optional<AgeSignalsResult> GetAgeSignalsResult();
  // Also when nothing is known.
  static bool IsUserAdult();
  static bool ShouldRestrictAds();
  static void RequestFallbackATT(std::string_view reason);
  // Of the frames counted since the overlay's last figure; 0 while there are none.
  static float GetIntervalFPS();
  static float GetIntervalFrameMS();

  // Nothing while the gate holds; then whether the services' start succeeded.
  std::optional<bool> IsInitialized() const {
    return gate_ ? gate_->IsInitialized() : std::nullopt;
  }

  void Describe(Fields& field) override;

  Veltro::ZQLogLevel ZQLogLevel = Veltro::ZQLogLevel::DEBUG;
  StartupGate::Options gateOptions;
  float updateInterval = 0.5f;  // Seconds between the overlay's figures.

 private:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void InitializeBaseComponents();
  void SampleFrameRate();
  void DrawOverlay() const;

  std::optional<StartupGate> gate_;
  float elapsedIntervalTime_ = 0;
  int intervalFrameCount_ = 0;
  std::string fpsText_;
};

}  // namespace millrace::Veltro
