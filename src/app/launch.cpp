/*
 * Boots the game in a coroutine and afterwards ticks it once a frame. InitClient shows the loading
 * state, waits for the tables, sets up logic and then view, and switches to Main, which opens
 * BattleMgr's gate. Until then Update returns at once. Losing focus and quitting take the same way
 * out, through Leave.
 */
#include "app/launch.h"

#include "app/battle_mgr.h"
#include "app/game_state_mgr.h"
#include "economy/boosts/boost_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "economy/init_economy.h"
#include "economy/offline_mgr.h"
#include "economy/settings_mgr.h"
#include "economy/tips/tip_mgr.h"
#include "engine/core/frame_time.h"
#include "engine/core/host.h"
#include "foundation/co_delegator.h"
#include "foundation/messages/send.h"
#include "foundation/object_pool.h"
#include "foundation/sound_mgr.h"
#include "foundation/tables/ref_data_mgr.h"
#include "foundation/text/language_mgr.h"
#include "foundation/time_mgr.h"
#include "roads/animator_lod_scheduler.h"
#include "ui/tutorial/tutorial_mgr.h"
#include "world/camera/camera_view_mgr.h"
#include "world/factory_view_mgr.h"

namespace millrace {
namespace {

constexpr std::string_view kVersion = "1.3.6";

}  // namespace

const RegisterComponent<Launch> kLaunch;

void Launch::Awake() {
  Log::Info(" Launch Awake Begin......");
  Log::Info(" Factory Version:{}", kVersion);
  GetNode().GetOrAdd<CoDelegator>();
  GetNode().GetOrAdd<SoundMgr>();
  Host::Get().keepScreenAwake = true;
}

void Launch::Start() { CoDelegator::Coroutine(InitClient()); }

Task Launch::InitClient() {
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  Task loadTables = RefDataMgr::Instance().Init();
  // The rest waits here while frames go on, and the managers below start only once the tables are
  // in.
  co_await loadTables;
  InitLogic();
  InitView();
  GameStateMgr::Instance().SwitchState(GameState::Main);
}

void Launch::InitLogic() {
  LanguageMgr::Instance().Init();
  SettingsMgr::Instance().Init();
  ObjectPool::Instance().Init();
  TimeMgr::Instance().Init();
  InitEconomy();
  TutorialMgr::Instance().Init();
}

void Launch::InitView() {
  // The camera reads the factory's view.
  FactoryViewMgr::Instance().Init();
  CameraViewMgr::Instance().Init();
}

void Launch::Update() {
  // The state is asked anew each frame, so any code that sets it to something else halts
  // everything below.
  if (BattleMgr::Instance().state != BattleState::Game) return;
  AnimatorLODScheduler::Instance().Tick(FrameTime::Delta());
  // Takes the income as it stands before this frame's FactoryMgr update. The view comes last and
  // so shows what the economy has just done.
  TimeMgr::Instance().Update(FactoryMgr::Instance().FactorysPerSecondIncome());
  FactoryMgr::Instance().Update();
  BoostMgr::Instance().Update();
  TipMgr::Instance().Update();
  UpdateView();
}

void Launch::UpdateView() {
  FactoryViewMgr::Instance().Update();
  CameraViewMgr::Instance().Update();
}

// Does not ask for the gate's state, unlike Update.
void Launch::LateUpdate() { FactoryViewMgr::Instance().LateUpdate(); }

void Launch::OnApplicationFocus(bool focused) {
  if (!focused) return Leave();
  OfflineMgr::Instance().OnPause(false);
  Send::SendMsg(SendType::FocusOn);
}

void Launch::Leave() {
  // Comes before the save, so that whatever the pause changes can still be part of it.
  OfflineMgr::Instance().OnPause(true);
  SaveData();
}

void Launch::SaveData() { Send::SendMsg(SendType::SaveGame); }

}  // namespace millrace
