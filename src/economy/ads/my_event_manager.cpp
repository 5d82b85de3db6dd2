#include "economy/ads/my_event_manager.h"

#include "services/sdk_bundle.h"

namespace millrace {

void MyEventManager::TrackCustomEvent(std::string_view eventName,
                                      std::initializer_list<int> values) {
  Veltro::SDKBundle::TrackCustomEvent(std::string(eventName),
                                      Veltro::EventValues(values.begin(), values.end()));
}

void MyEventManager::LevelTotalEvent() { Veltro::SDKBundle::LevelTotalEvent(); }

}  // namespace millrace
