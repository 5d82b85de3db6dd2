/*
 * Decides how a rewarded ad is paid for, by ticket or by watching, and passes interstitials on to
 * the ad service. Init must run before the first interstitial, since its callback runs from the
 * close event that Init subscribes to.
 */
#include "economy/ads/my_ad_manager.h"

#include <utility>

#include "economy/ads/no_ads_mgr.h"
#include "economy/currency_mgr.h"
#include "foundation/shell.h"
#include "services/ads/ad_manager.h"
#include "services/ads/ads_handler.h"

namespace millrace {

using Veltro::AdManager;

void MyAdManager::Init() {
  Veltro::AdsHandler::Instance().OnInterCloseEvent.Add(this, &MyAdManager::OnInterClose);
}

void MyAdManager::ShowRewardAD(AdType adType, Action doneCallBack, Action failedCallBack) {
  // Comes before the ticket check, so at the cap no ticket is spent.
  if (NoAdsMgr::Instance().IsMaxRewardPlusCount(adType)) {
    shell::ShowZQMsgTip("Please wait AD count reset!");
    return;
  }
  const auto grant = [adType, done = std::move(doneCallBack)] {
    // Counted before the callback, which therefore sees the new count.
    NoAdsMgr::Instance().AddRewardPlusCount(adType, 1);
    if (done) done();
  };

  CurrencyMgr& currency = CurrencyMgr::Instance();
  if (currency.ADTicket() > 0) {
    grant();
    // Reads the tickets again after the grant, so that any the callback adds are kept: from 1
    // ticket, a reward of 2 leaves 2.
    currency.SetADTicket(currency.ADTicket() - 1);
    return;
  }
  // Only a tip; the request still goes to the service.
  if (!IsRewardADReady()) shell::ShowZQMsgTip("Not AD Ready,Please Wait!");
  AdManager::Instance().ShowRewardAD(EnumName(adType), grant, std::move(failedCallBack));
}

bool MyAdManager::IsRewardADReady() const { return AdManager::Instance().IsRewardADReady(); }

void MyAdManager::ShowInterstitialAD(Action doneCallBack) {
  if (NoAdsMgr::Instance().IsRemoveAllAD()) return;
  // Stored before the ad is shown, so that it is in place when the ad closes. A later call
  // replaces it.
  interADDoneCallback_ = std::move(doneCallBack);
  AdManager::Instance().ShowInterstitialAD();
}

bool MyAdManager::IsInterADReady() const { return AdManager::Instance().IsInterstitialADReady(); }

// Emptied before the call, so the callback runs once and may itself store the next one.
void MyAdManager::OnInterClose() { CallCopy(std::exchange(interADDoneCallback_, {})); }

}  // namespace millrace
