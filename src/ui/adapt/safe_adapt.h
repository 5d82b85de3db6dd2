#pragma once

#include <string_view>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

// Moves its rectangle down on a long phone whose Android is too old to report a safe area.
class SafeAdapt : public Component {
 public:
  enum class Device { Phone, PhoneX, Ipad };

  static Device DeviceOf(Vec2 screenSize);
  // For a description such as "Android OS 8.1 / API-27 (...)"; false when it names no API level.
  static bool IsOldAndroid(std::string_view operatingSystem);

  void Describe(Fields& field) override;

  float AdaptMoveY = -88;

 private:
  void Awake() override;
};

}  // namespace millrace
