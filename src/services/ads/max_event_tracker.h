#pragma once

#include <string>
#include <utility>
#include <vector>

#include "services/sdk/event_value.h"

namespace millrace::Veltro {

// Sends a few named events to the mediation SDK's own tracking, and holds them back until that SDK
// has initialised.
class MaxEventTracker {
 public:
  // Sends the held events, those without data first, and then "app_open".
  static void OnMaxSdkInitialized();
  static void TrackEvent(const std::string& name, TextProperties data = {});

  static void TrackAppOpen() { TrackEvent("app_open"); }
  static void TrackAdView() { TrackEvent("ad_view"); }
  static void TrackAdClicked() { TrackEvent("ad_clicked"); }
  static void TrackLevelStart(int level) { TrackEvent("level_start", {{"value", ToText(level)}}); }
  static void TrackLevelComplete(int level) {
    TrackEvent("level_complete", {{"value", ToText(level)}});
  }
  static void TrackTutorialComplete() { TrackEvent("tutorial_complete"); }
  static void TrackEnergyDepleted() { TrackEvent("energy_depleted"); }
  static void TrackUseProp() { TrackEvent("use_prop"); }

 private:
  bool isMaxInitialized_ = false;
  std::vector<std::pair<std::string, TextProperties>> storedEvents_;
};

}  // namespace millrace::Veltro
