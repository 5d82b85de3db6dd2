/*
 * Keeps a rectangle inside the safe area by setting its anchors to fractions of the screen. Start
 * looks up the rectangle and may apply at once; Update applies again when the screen differs from
 * lastOrientation_. ApplySafeArea holds a record of its own, lastSafeArea_, so extra calls change
 * nothing while the screen is the same.
 */
#include "ui/adapt/safe_area_adapter.h"

#include "engine/core/log.h"
#include "engine/resources/fields.h"

namespace millrace::SafeAreaPlugin {

const RegisterComponent<SafeAreaAdapter> kSafeAreaAdapter;

void SafeAreaAdapter::Describe(Fields& field) {
  field("safeAreaType", safeAreaType);
  field("adaptOnStart", adaptOnStart);
  field("adaptOnOrientationChange", adaptOnOrientationChange);
  field("useTop", useTop);
  field("useBottom", useBottom);
  field("useLeft", useLeft);
  field("useRight", useRight);
  field("minTopMargin", minTopMargin);
  field("minBottomMargin", minBottomMargin);
  field("minLeftMargin", minLeftMargin);
  field("minRightMargin", minRightMargin);
  field("showDebugInfo", showDebugInfo);
}

void SafeAreaAdapter::Start() {
  Initialize();
  if (adaptOnStart) ApplySafeArea();
}

void SafeAreaAdapter::Update() {
  if (!adaptOnOrientationChange || lastOrientation_ == Screen::Current()) return;
  // Noted even if ApplySafeArea then turns the screen down. A window that goes from 800 by 600 to
  // no size and back is seen twice, yet its anchors are still right and stay.
  lastOrientation_ = Screen::Current();
  ApplySafeArea();
}

void SafeAreaAdapter::TestApplySafeArea() {
  Initialize();
  ApplySafeArea();
}

void SafeAreaAdapter::Initialize() {
  rectTransform_ = GetNode().Get<RectTransform>();
  if (!rectTransform_) Log::Error("SafeAreaAdapter需要RectTransform组件!");
  lastOrientation_ = Screen::Current();
}

Sides SafeAreaAdapter::KeptSides() const {
  switch (safeAreaType) {
    case SafeAreaType::TopOnly:
      return {.top = true};
    case SafeAreaType::BottomOnly:
      return {.bottom = true};
    case SafeAreaType::SidesOnly:
      return {.left = true, .right = true};
    case SafeAreaType::Custom:
      return {.left = useLeft, .top = useTop, .right = useRight, .bottom = useBottom};
    case SafeAreaType::FullScreen:
      break;
  }
  return {.left = true, .top = true, .right = true, .bottom = true};
}

void SafeAreaAdapter::ApplySafeArea() {
  const Screen screen = Screen::Current();
  // A minimised window has no size.
  if (!rectTransform_ || screen == lastSafeArea_ || screen.size.x * screen.size.y <= 0) return;
  lastSafeArea_ = screen;

  const Insets margins = ScreenMargins(KeptSides());
  // A minimum also holds for sides that KeptSides leaves out, since their margin is 0: BottomOnly
  // with a minTopMargin of 40 still keeps 40 pixels at the top.
  const Vec2 low = glm::max(margins.Low(), Vec2(minLeftMargin, minBottomMargin));
  const Vec2 high = glm::max(margins.High(), Vec2(minRightMargin, minTopMargin));
  // On 1000 by 2000, a low of (0, 100) and a high of (0, 200) give anchors (0, 0.05) and (1, 0.9).
  // Being fractions, they hold at any canvas scale.
  rectTransform_->SetAnchors(low / screen.size, 1.f - high / screen.size);
  rectTransform_->SetOffsets(Vec2(0), Vec2(0));

  if (!showDebugInfo) return;
  const Rect& area = screen.safeArea;
  Log::Info("SafeArea Applied: ({}, {}, {}, {}), Margins: ({}, {}, {}, {})", area.min.x, area.min.y,
            area.Size().x, area.Size().y, low.x, low.y, high.x, high.y);
}

}  // namespace millrace::SafeAreaPlugin
