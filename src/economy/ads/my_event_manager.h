#pragma once

#include <initializer_list>
#include <string>

#include "foundation/singletons/singleton.h"
#include "services/sdk/event_value.h"

namespace millrace {

// Passes the game's own events on to the analytics.
class MyEventManager : public Singleton<MyEventManager> {
 public:
  void TrackCustomEvent(const std::string& eventName, std::initializer_list<int> values);
  void TrackCustomEvent(const std::string& eventName, const Veltro::EventProperties& properties);
  // One more floor is unlocked.
  void LevelTotalEvent();
};

}  // namespace millrace
