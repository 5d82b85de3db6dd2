/*
 * Acts out loading and showing ads through one Unit for each format. Load sets the loaded flag
 * that IsReady reads, and Show spends it, so each full-screen ad needs a new Load. Finish takes
 * over when the placeholder closes.
 */
#include "platform/standins/mediation_stand_in.h"

namespace millrace::Veltro {
namespace {

constexpr Reply kNextFrame{.delay = 0};

}  // namespace

void MediationStandIn::Initialize(Action onInitialized) {
  Record("start");
  Later(initialize, [onInitialized](bool ok) {
    // A failure has no callback to go to, so to the caller it looks like silence.
    if (ok) onInitialized();
  });
}

void MediationStandIn::Load(AdFormat format, const std::string& adUnitId) {
  Record("load {}", EnumName(format));
  Later(Of(format).load, [this, format, adUnitId](bool ok) {
    // An empty ad unit id fails even when the reply succeeds, so the flag ends up false and
    // loadFailed is raised.
    Of(format).loaded = ok && !adUnitId.empty();
    if (Of(format).loaded) {
      Callbacks(format).loaded(Info(format, adUnitId));
    } else {
      Callbacks(format).loadFailed({"no fill", 204});
    }
  });
}

void MediationStandIn::Show(AdFormat format, const std::string& adUnitId) {
  Record("show {}", EnumName(format));
  const AdInfo info = Info(format, adUnitId);
  Unit& unit = Of(format);
  if (format == AdFormat::Banner) {
    return Later(unit.display, [=, this](bool ok) {
      if (ok) Callbacks(format).revenuePaid(adUnitId, info);
    });
  }

  // The flag is spent before the checks, so a show that fails or stays silent uses up the ad as
  // well.
  const bool wasLoaded = std::exchange(unit.loaded, false);
  if (unit.display.outcome == Outcome::Silence) return;
  // Asking for a second ad while one plays is refused with displayFailed; the first keeps its
  // placeholder.
  if (!wasLoaded || playing_ || unit.display.outcome == Outcome::Fail) {
    return Later(unit.display, [=, this](bool) {
      Callbacks(format).displayFailed({"the ad cannot be shown", -1});
    });
  }
  // It covers the game at once: a second request would take over this one's reward.
  playing_ =
      AdPlaceholder::Show(adSeconds, format == AdFormat::Rewarded,
                          Guard(this, [=, this](bool watched) { Finish(format, info, watched); }));
  // These callbacks wait, so that Show returns to its caller before it hears of the ad.
  Later(kNextFrame, [=, this](bool) {
    Callbacks(format).displayed(info);
    Callbacks(format).revenuePaid(adUnitId, info);
  });
}

void MediationStandIn::Finish(AdFormat format, const AdInfo& info, bool watched) {
  Later(kNextFrame, [=, this](bool) {
    if (watched && format == AdFormat::Rewarded) Callbacks(format).rewardReceived(info);
    Callbacks(format).hidden(info);
  });
}

void MediationStandIn::DestroyBanner(const std::string&) {
  Record("destroy Banner");
  Of(AdFormat::Banner).loaded = false;
}

AdInfo MediationStandIn::Info(AdFormat format, const std::string& adUnitId) {
  return {.revenue = Of(format).revenue,
          .networkName = "StandIn",
          .adUnitIdentifier = adUnitId,
          .creativeIdentifier = "placeholder",
          .adFormat = EnumName(format),
          .revenuePrecision = "exact"};
}

}  // namespace millrace::Veltro
