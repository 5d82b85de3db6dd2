/*
 * Shifts a node's rectangle by AdaptMoveY once, in Awake, on an old Android with a long screen;
 * elsewhere the rectangle stays put. Awake asks IsOldAndroid first and DeviceOf second. Both judge
 * only the values passed in, so neither needs a node.
 */
#include "ui/adapt/safe_adapt.h"

#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/resources/fields.h"
#include "engine/ui/rect_transform.h"

namespace millrace {
namespace {

constexpr int kLastApiWithoutSafeArea = 27;
constexpr std::size_t kApiLevelLength = 3;

// Width over height.
constexpr float kNarrowestPad = 0.7f;
constexpr float kNarrowestPhone = 0.5f;

}  // namespace

const RegisterComponent<SafeAdapt> kSafeAdapt;

SafeAdapt::Device SafeAdapt::DeviceOf(Vec2 screenSize) {
  const float aspect = screenSize.x / screenSize.y;
  if (aspect > kNarrowestPad) return Device::Ipad;
  // Exactly 0.5 still counts as PhoneX. A screen of 1080 by 2400 gives 0.45, also PhoneX.
  return aspect > kNarrowestPhone ? Device::Phone : Device::PhoneX;
}

bool SafeAdapt::IsOldAndroid(std::string_view operatingSystem) {
  const std::size_t dash = operatingSystem.find('-');
  if (dash == std::string_view::npos) return false;
  // From "API-27 (" the three characters taken are "27 ", trimmed to 27, which still counts as
  // old; 28 does not.
  const auto level = ParseInt(Trim(operatingSystem.substr(dash + 1, kApiLevelLength)));
  return level && *level <= kLastApiWithoutSafeArea;
}

void SafeAdapt::Describe(Fields& field) { field("AdaptMoveY", AdaptMoveY); }

void SafeAdapt::Awake() {
  const Host& host = Host::Get();
  if (!IsOldAndroid(host.operatingSystem)) return;
  const Handle<RectTransform> rect = GetNode().Get<RectTransform>();
  if (!rect) {
    Log::Error("RectTransfrom is null!");
  } else if (DeviceOf(host.screenSize) == Device::PhoneX) {
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(0, AdaptMoveY));
  }
}

}  // namespace millrace
