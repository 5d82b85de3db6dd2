#include "devtools/auto_upgrade_proxy.h"

#include "app/battle_mgr.h"
#include "devtools/data_file.h"
#include "economy/currency_mgr.h"
#include "economy/factory/factory_mgr.h"
#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/resources/fields.h"
#include "foundation/tool_mgr.h"
#include "ui/floors/new_floor_window.h"
#include "ui/tutorial/tutorial_mgr.h"

namespace millrace {
namespace {

constexpr float kStepSeconds = 1;
constexpr float kConfirmDelay = 0.5f;

void ConfirmNewFloor() {
  const auto window = NewFloorWindow::Instance();
  if (window && window->HasOpen()) window->AutoOKClick();
}

}  // namespace

const RegisterComponent<AutoUpgradeProxy> kAutoUpgradeProxy;

void AutoUpgradeProxy::Describe(Fields& field) {
  field("IsActive", IsActive);
  field("path", path);
}

void AutoUpgradeProxy::Start() {
  if (IsActive) TutorialMgr::Instance().SkipTutorial = true;
}

void AutoUpgradeProxy::Update() {
  if (!IsActive) return;
  checkTime_ += FrameTime::Delta();
  if (checkTime_ < kStepSeconds) return;
  checkTime_ -= kStepSeconds;
  AutoUpgrade();
}

void AutoUpgradeProxy::AutoUpgrade() {
  if (BattleMgr::Instance().state != BattleState::Game) return;
  FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  if (!factory) return;

  FactoryMgr::Instance().CheckAutoCollect();
  for (HouseDataBase* line : factory->factoryHouseInfo.GetHouseDataList()) {
    if (line->CanUpgrade()) line->TryUpgrade();
  }

  FloorInfo* newest = factory->GetLastFloor(true);
  if (!newest) return UnlockFirstFloor(factory->GetLastFloor(false));
  if (!newest->IsMax()) return UpgradeFloor(*newest);
  UnlockNextFloor(factory->GetLastFloor(false));
}

void AutoUpgradeProxy::UnlockFirstFloor(FloorInfo* first) {
  if (!first || !first->TryUnlock()) return Log::Warning("自动解锁失败 等待收益");
  Log::Warning("自动升级完成,当前最新层为{0},级别为{1}", first->GetFloorID(), first->Level());
  AutoLog(first);
}

void AutoUpgradeProxy::UpgradeFloor(FloorInfo& floor) {
  if (!floor.TryUpgrade()) return Log::Warning("自动升级失败 等待收益");
  AutoLog(&floor);
}

void AutoUpgradeProxy::UnlockNextFloor(FloorInfo* next) {
  if (!next) return Log::Warning("没有可升级的层了");
  // As after an ad, so that its window shows none.
  if (!next->TryUnlock(false, true)) return Log::Warning("自动解锁失败 等待收益");
  Log::Warning("自动解锁完成,当前最新层为{0},级别为{1}", next->GetFloorID(), next->Level());
  AutoLog(next);
  ToolMgr::DelayCallBack(this, ConfirmNewFloor, kConfirmDelay);
}

void AutoUpgradeProxy::AutoLog(const FloorInfo* floor) {
  if (!floor) return;
  try {
    AppendLine(Format("{0},{1},{2:F2},{3:F2}\n", floor->RefFloor().FloorID, floor->Level(),
                      FrameTime::Now(), CurrencyMgr::Instance().Gold()));
    logFails_ = false;
  } catch (const std::runtime_error& error) {
    if (!std::exchange(logFails_, true)) {
      Log::Error("The bot plays without its log. {}", error.what());
    }
  }
}

void AutoUpgradeProxy::AppendLine(const std::string& line) {
  if (logFilePath_.empty()) {
    const std::string name = "FloorLog_" + DateTime::Now().ToString("yyyyMMdd_HHmmss") + ".csv";
    const auto file = std::filesystem::path(path) / name;
    WriteDataFile(file, "FloorID,Level,Time,Gold\n");
    logFilePath_ = file;
  }
  WriteDataFile(logFilePath_, line, WriteMode::Append);
}

}  // namespace millrace
