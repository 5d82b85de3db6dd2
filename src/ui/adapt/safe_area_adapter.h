#pragma once

#include "ui/adapt/screen_margins.h"

namespace millrace::SafeAreaPlugin {

BOOST_DEFINE_ENUM_CLASS(SafeAreaType, FullScreen, TopOnly, BottomOnly, SidesOnly, Custom)

// Fits its rectangle into the part of the screen that no notch, rounded corner or home bar covers.
// Its parent must fill the screen.
class SafeAreaAdapter : public Component {
 public:
  // Nothing while the screen is as it was the last time.
  void ApplySafeArea();
  void TestApplySafeArea();

  void Describe(Fields& field) override;

  SafeAreaType safeAreaType = SafeAreaType::FullScreen;
  bool adaptOnStart = true;
  bool adaptOnOrientationChange = true;
  // For Custom.
  bool useTop = true;
  bool useBottom = true;
  bool useLeft = true;
  bool useRight = true;
  // Pixels.
  float minTopMargin = 0;
  float minBottomMargin = 0;
  float minLeftMargin = 0;
  float minRightMargin = 0;
  bool showDebugInfo = false;

 private:
  // A turn of the device, or a new size of the game's window, shows in one of these two.
  struct Screen {
    static Screen Current() { return {Host::Get().screenSize, Host::Get().safeArea}; }
    bool operator==(const Screen&) const = default;

    Vec2 size{0};
    Rect safeArea;
  };

  void Start() override;
  void Update() override;

  void Initialize();
  Sides KeptSides() const;

  Handle<RectTransform> rectTransform_;
  Screen lastSafeArea_;     // As last applied.
  Screen lastOrientation_;  // As last seen.
};

}  // namespace millrace::SafeAreaPlugin
