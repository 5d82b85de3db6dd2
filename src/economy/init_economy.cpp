/*
 * Brings up the economy's managers in one straight sequence, with no result checked between steps.
 * The order matters, because the factories' floors take factors from managers that are started
 * earlier.
 */
#include "economy/init_economy.h"

#include "economy/achievements/achievement_mgr.h"
#include "economy/ads/my_ad_manager.h"
#include "economy/ads/no_ads_mgr.h"
#include "economy/boosts/boost_mgr.h"
#include "economy/ceos/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/dormant/grade_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/missions/mission_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/rate_mgr.h"
#include "economy/research/upgrade_mgr.h"
#include "economy/reset_world_mgr.h"
#include "economy/shop/shop_mgr.h"
#include "economy/spin_mgr.h"
#include "economy/tips/tip_mgr.h"

namespace millrace {

void InitEconomy() {
  ResetWorldMgr::Instance().Init();
  GradeMgr::Instance().Init();
  CurrencyMgr::Instance().Init();
  MissionMgr::Instance().Init();
  // This call and the next two must stay above FactoryMgr. Moved below it, they could leave floors
  // with gains worked out from factors that are not ready.
  CEOMgr::Instance().Init();
  UpgradeMgr::Instance().Init();
  AchievementMgr::Instance().Init();
  BoostMgr::Instance().Init();
  SpinMgr::Instance().Init();
  OfflineMgr::Instance().Init();
  // A floor's gain depends on the CEOs, the research and the achievements.
  FactoryMgr::Instance().Init();
  RateMgr::Instance().Init();
  TipMgr::Instance().Init();
  NoAdsMgr::Instance().Init();
  MyAdManager::Instance().Init();
  ShopMgr::Instance().Init();
}

}  // namespace millrace
