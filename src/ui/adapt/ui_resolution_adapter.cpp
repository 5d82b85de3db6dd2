/*
 * Gives the canvas scaler a reference size, a mode and a match value. Start finds or adds the
 * scaler and applies; Update applies again when the screen size changes, if allowed to.
 * ApplyResolutionAdaptation estimates the scale, clamps it, and swaps the reference size where a
 * limit is hit.
 */
#include "ui/adapt/ui_resolution_adapter.h"

#include "engine/core/host.h"
#include "engine/resources/fields.h"

namespace millrace::SafeAreaPlugin {
namespace {

ScaleMode ScalerMode(ResolutionAdaptMode mode) {
  if (mode == ResolutionAdaptMode::Expand) return ScaleMode::Expand;
  // The two single-axis modes also reach the scaler as MatchWidthOrHeight; Match tells them apart
  // with 0 or 1.
  return mode == ResolutionAdaptMode::Shrink ? ScaleMode::Shrink : ScaleMode::MatchWidthOrHeight;
}

}  // namespace

const RegisterComponent<UIResolutionAdapter> kUIResolutionAdapter;

void UIResolutionAdapter::Describe(Fields& field) {
  field("referenceResolution", referenceResolution);
  field("adaptMode", adaptMode);
  field("matchWidthOrHeight", matchWidthOrHeight);
  field("minScale", minScale);
  field("maxScale", maxScale);
  field("autoAdaptOnResolutionChange", autoAdaptOnResolutionChange);
  // std::clamp needs its limits in order, and the limited scale is used as a divisor.
  field.Check(minScale > 0 && minScale <= maxScale, "minScale must be above 0 and up to maxScale");
}

void UIResolutionAdapter::Start() {
  canvasScaler_ = GetNode().GetOrAdd<CanvasScaler>();
  ApplyResolutionAdaptation();
}

void UIResolutionAdapter::Update() {
  if (autoAdaptOnResolutionChange && Host::Get().screenSize != lastScreenSize_) {
    ApplyResolutionAdaptation();
  }
}

void UIResolutionAdapter::ApplyResolutionAdaptation() {
  if (!canvasScaler_) return;
  const Vec2 screen = lastScreenSize_ = Host::Get().screenSize;
  const float estimate = EstimateScale(screen);
  const float limited = std::clamp(estimate, minScale, maxScale);
  // Dividing the screen by the limit makes both axis ratios equal that limit. A 480 by 270 screen
  // against 1920 by 1080 estimates 0.25; the limit of 0.5 gives a reference of 960 by 540.
  canvasScaler_->referenceResolution = limited == estimate ? referenceResolution : screen / limited;
  canvasScaler_->mode = ScalerMode(adaptMode);
  canvasScaler_->matchWidthOrHeight = Match();
}

float UIResolutionAdapter::Match() const {
  if (adaptMode == ResolutionAdaptMode::MatchWidth) return 0;
  return adaptMode == ResolutionAdaptMode::MatchHeight ? 1 : Clamp01(matchWidthOrHeight);
}

float UIResolutionAdapter::EstimateScale(Vec2 screenSize) const {
  const Vec2 ratio = screenSize / referenceResolution;
  if (adaptMode == ResolutionAdaptMode::Expand) return std::max(ratio.x, ratio.y);
  if (adaptMode == ResolutionAdaptMode::Shrink) return std::min(ratio.x, ratio.y);
  // 2400 by 1080 against 1920 by 1080 gives ratios of 1.25 and 1, and so 1.125 at a match of 0.5.
  return std::lerp(ratio.x, ratio.y, Match());
}

}  // namespace millrace::SafeAreaPlugin
