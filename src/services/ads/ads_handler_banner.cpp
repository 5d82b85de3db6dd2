/*
 * Holds the banner part of AdsHandler: creating, showing and hiding the banner, and working out
 * how much canvas height it takes. OnSdkInitialized calls InitializeBannerAds when banners are
 * enabled, and the flag set there ends the wait in AdManager. The height is computed on request
 * from the screen, its density and the SDK's figures, and the last good result is kept for moments
 * when these are unusable.
 */
#include "engine/core/host.h"
#include "services/ads/ad_reports.h"
#include "services/ads/ads_handler.h"
#include "services/ads/tik_tok_iaa_sdk_mgr.h"
#include "services/core/zq_log.h"
#include "services/sdk/sdk.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {
namespace {

constexpr TaggedLog kLog{AdsHandler::TAG};
constexpr float BANNER_SAFE_PADDING_CANVAS = 10;

bool IsUsable(float length) { return std::isfinite(length) && length > 0; }
float UsableOr(float length, float fallback) { return IsUsable(length) ? length : fallback; }

Vec2 DesignSize() {
  const SDKBundleSettings defaults;
  return {UsableOr(SDKBundle::GetCanvasDesignWidth(), defaults.canvasDesignWidth),
          UsableOr(SDKBundle::GetCanvasDesignHeight(), defaults.canvasDesignHeight)};
}

// Pixels to a canvas unit.
float CanvasScale(Vec2 screen) {
  // Blends the two ratios on a logarithmic scale, so that 2 and 0.5 balance out to 1. A 1080x2400
  // screen with a 1080x1920 design has the ratios 1 and 1.25: match 0 gives 1, match 1 gives 1.25,
  // and 0.5 gives about 1.118.
  const Vec2 ratio = screen / DesignSize();
  const float match = UsableOr(SDKBundle::GetCanvasMatchWidthOrHeight(), 0);
  return std::exp2(Lerp(std::log2(ratio.x), std::log2(ratio.y), Clamp01(match)));
}

}  // namespace

void AdsHandler::InitializeBannerAds() {
  kLog.Info("InitializeBannerAds");
  AdCallbacks& on = Sdk<MediationSdk>().Callbacks(AdFormat::Banner);
  on.loaded.Add(this, &AdsHandler::OnBannerLoaded);
  on.loadFailed.Add(this, &AdsHandler::OnBannerLoadFailed);
  on.clicked.Add(this, &AdsHandler::OnBannerClicked);
  on.revenuePaid.Add(&TikTokIaaSdkMgr::Instance(), &TikTokIaaSdkMgr::TrackMaxAdRevenue);
  on.revenuePaid.Add(this, &AdsHandler::OnBannerRevenuePaid);
  Sdk<MediationSdk>().Load(AdFormat::Banner, SDKBundle::GetBannerUnitID());
  // Means that the banner has been requested, not that it has loaded; isBannerLoad_ tells that.
  bannerInitialize_ = true;
}

void AdsHandler::ShowBanner() {
  if (!isInitSuccess_) return;
  // Stays set after HideBanner; OnBannerRevenuePaid uses it to ignore impressions from before the
  // first request to show.
  tryShowBanner_ = true;
  Sdk<MediationSdk>().Show(AdFormat::Banner, SDKBundle::GetBannerUnitID());
}

void AdsHandler::HideBanner() {
  const std::string unit = SDKBundle::GetBannerUnitID();
  if (isInitSuccess_ && !unit.empty()) Sdk<MediationSdk>().HideBanner(unit);
}

void AdsHandler::DestroyBanner() {
  if (auto* sdk = FindSdk<MediationSdk>()) sdk->DestroyBanner(SDKBundle::GetBannerUnitID());
}

// With density 3 and canvas scale 1.5 a point is 2 units, so a layout height of 50 gives 100, and
// 110 with the padding. If the layout height is unusable, the adaptive height for the screen's
// width in points is tried, then the last good result. That result already contains the padding,
// so it must not be added again.
float AdsHandler::GetBannerHeigh() {
  const MediationSdk* sdk = FindSdk<MediationSdk>();
  if (!sdk) return 0;
  Vec2 screen = Host::Get().screenSize;
  if (screen.x <= 0 || screen.y <= 0) {
    if (lastValidBannerHeight_) return *lastValidBannerHeight_;
    screen = DesignSize();
  }

  const float density = UsableOr(sdk->ScreenDensity(), 1);
  const float unitsPerPoint = density / CanvasScale(screen);
  float height = unitsPerPoint * sdk->BannerLayoutHeight(SDKBundle::GetBannerUnitID());
  if (!IsUsable(height)) height = unitsPerPoint * sdk->AdaptiveBannerHeight(screen.x / density);
  if (IsUsable(height)) lastValidBannerHeight_ = height + BANNER_SAFE_PADDING_CANVAS;
  return lastValidBannerHeight_.value_or(0);
}

void AdsHandler::OnBannerLoaded() {
  isBannerLoad_ = true;
  OnBannerLoadEvent();
  kLog.Info("OnBannerAdLoadedEvent");
  // The background colour is set on the first load only; later loads return here.
  if (std::exchange(isSetBannerBG_, true)) return;
  Sdk<MediationSdk>().SetBannerBackgroundColor(SDKBundle::GetBannerUnitID(),
                                               SDKBundle::GetBannerBGColor());
}

// A later failure also clears the loaded flag. Unlike the full-screen formats, no retry is
// scheduled here.
void AdsHandler::OnBannerLoadFailed(const AdError& error) {
  isBannerLoad_ = false;
  OnBannerLoadFailEvent();
  kLog.Info("OnBannerAdLoadFailedEvent:{}_{}", error.message, error.code);
}

void AdsHandler::OnBannerClicked() {
  OnBannerClickEvent();
  kLog.Info("OnBannerAdClickedEvent");
}

// A banner has no displayed listener here, so a paid impression stands for a display.
void AdsHandler::OnBannerRevenuePaid() {
  if (tryShowBanner_) ReportBannerDisplayed();
}

}  // namespace millrace::Veltro
