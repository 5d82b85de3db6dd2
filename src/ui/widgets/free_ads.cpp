/*
 * Fills a label with the ads left out of a placement's cap: with a cap of 5 and a count of 2, the
 * text ends in "3/5".
 */
#include "ui/widgets/free_ads.h"

#include "economy/ads/no_ads_mgr.h"
#include "foundation/text/ref_language.h"
#include "ui/widgets/controls.h"

namespace millrace {

void ShowFreeAds(Text* label, AdType adType) {
  const NoAdsMgr& ads = NoAdsMgr::Instance();
  const int cap = ads.GetMaxLimitCount(adType);
  SetLabel(label, Format("{0} {1}/{2}", RefLanguage::GetValue("Free Ads:"),
                         cap - ads.GetRewardPlusCount(adType), cap));
}

}  // namespace millrace
