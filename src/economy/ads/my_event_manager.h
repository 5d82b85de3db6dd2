#pragma once

#include <initializer_list>
#include <string_view>

#include "foundation/singleton.h"

namespace millrace {

// Passes the game's own events on to the analytics.
class MyEventManager : public Singleton<MyEventManager> {
 public:
  void TrackCustomEvent(std::string_view eventName, std::initializer_list<int> values);
  // One more floor is unlocked.
  void LevelTotalEvent();
};

}  // namespace millrace
