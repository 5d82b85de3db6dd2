/*
 * Keeps a saved count of rewarded ads for each placement and holds it against the cap in
 * limitRewardADDic. Adding, the limit test and the reset all go by that map, so a placement
 * missing from it is neither counted nor cleared.
 */
#include "economy/ads/no_ads_mgr.h"

#include "foundation/messages/send.h"
#include "foundation/save/local_save.h"

namespace millrace {

namespace {

std::string CountKey(AdType adType) { return "Reward_Plus_" + EnumName(adType); }

}  // namespace

void NoAdsMgr::Init() {
  Send::RegisterMsg(SendType::RefreshDaily, this, &NoAdsMgr::ResetRewardPlusCount);
}

int NoAdsMgr::GetMaxLimitCount(AdType adType) const {
  const auto cap = limitRewardADDic.find(adType);
  return cap == limitRewardADDic.end() ? 0 : cap->second;
}

bool NoAdsMgr::IsMaxRewardPlusCount(AdType adType) const {
  // Without the first test a placement with no cap would read as full, since its limit is 0 and 0
  // >= 0.
  return limitRewardADDic.contains(adType) &&
         GetRewardPlusCount(adType) >= GetMaxLimitCount(adType);
}

int NoAdsMgr::GetRewardPlusCount(AdType adType) const {
  return LocalSave::GetInt(CountKey(adType));
}

void NoAdsMgr::AddRewardPlusCount(AdType adType, int addCount) {
  if (!limitRewardADDic.contains(adType)) return;
  LocalSave::SetInt(CountKey(adType), GetRewardPlusCount(adType) + addCount);
  Send::SendMsg(SendType::RewadPlusCountChange);
}

void NoAdsMgr::ResetRewardPlusCount() {
  for (const auto& [adType, cap] : limitRewardADDic) LocalSave::SetInt(CountKey(adType), 0);
  Send::SendMsg(SendType::RewadPlusCountChange);
}

}  // namespace millrace
