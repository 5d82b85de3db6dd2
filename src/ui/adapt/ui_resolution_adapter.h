#pragma once

#include "engine/ui/canvas.h"

namespace millrace::SafeAreaPlugin {

BOOST_DEFINE_ENUM_CLASS(ResolutionAdaptMode, MatchWidthOrHeight, MatchWidth, MatchHeight, Expand,
                        Shrink)

// Sets up the scaler of its canvas for a design size, and keeps the scale within limits on very
// small and very large screens.
class UIResolutionAdapter : public Component {
 public:
  // Nothing before it has started.
  void ApplyResolutionAdaptation();
  void TestApplyResolutionAdaptation() { Start(); }

  void Describe(Fields& field) override;

  Vec2 referenceResolution{1920, 1080};
  ResolutionAdaptMode adaptMode = ResolutionAdaptMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.5f;
  float minScale = 0.5f;
  float maxScale = 2;
  bool autoAdaptOnResolutionChange = true;

 private:
  void Start() override;
  void Update() override;

  float Match() const;
  // What the limits are held against; not quite the scale that the scaler arrives at.
  float EstimateScale(Vec2 screenSize) const;

  Handle<CanvasScaler> canvasScaler_;
  Vec2 lastScreenSize_{0};
};

}  // namespace millrace::SafeAreaPlugin
