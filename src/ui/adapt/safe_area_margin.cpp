/*
 * Insets a rectangle by the margins of the chosen edges plus a fixed extra, through its offsets
 * and not its anchors. Start does this once, so later screen changes have no effect.
 */
#include "ui/adapt/safe_area_margin.h"

#include "engine/resources/fields.h"
#include "ui/adapt/screen_margins.h"

namespace millrace::SafeAreaPlugin {

const RegisterComponent<SafeAreaMargin> kSafeAreaMargin;

void SafeAreaMargin::Describe(Fields& field) {
  field("useTopMargin", useTopMargin);
  field("useBottomMargin", useBottomMargin);
  field("useLeftMargin", useLeftMargin);
  field("useRightMargin", useRightMargin);
  field("additionalOffset", additionalOffset);
}

void SafeAreaMargin::Start() {
  const Insets margins = ScreenMargins({.left = useLeftMargin,
                                        .top = useTopMargin,
                                        .right = useRightMargin,
                                        .bottom = useBottomMargin});
  const Vec2 low = margins.Low() + Vec2(additionalOffset.x, additionalOffset.y);
  const Vec2 high = margins.High() + Vec2(additionalOffset.z, additionalOffset.w);
  // The upper right offset points inward when negative: a top margin of 60 becomes -60.
  RectTransform::Of(GetNode()).SetOffsets(low, -high);
}

}  // namespace millrace::SafeAreaPlugin
