/*
 * Forwards the game's events to the SDK bundle, packing a list of ints into EventValues and named
 * properties into OptionalProperties, and keeps no state of its own.
 */
#include "economy/ads/my_event_manager.h"

#include "services/sdk_bundle.h"

namespace millrace {

void MyEventManager::TrackCustomEvent(const std::string& eventName,
                                      std::initializer_list<int> values) {
  Veltro::SDKBundle::TrackCustomEvent(eventName, Veltro::EventValues(values.begin(), values.end()));
}

void MyEventManager::TrackCustomEvent(const std::string& eventName,
                                      const Veltro::EventProperties& properties) {
  Veltro::SDKBundle::TrackCustomEvent(eventName, Veltro::OptionalProperties(properties));
}

void MyEventManager::LevelTotalEvent() { Veltro::SDKBundle::LevelTotalEvent(); }

}  // namespace millrace
