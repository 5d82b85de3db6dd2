/*
 * Runs the workers of a factory frame by frame and fills up their number from the house door.
 * SetData hands the node to the manager as parent and supplies the data from which GetMaxCount
 * reads the limit. Each Update then settles who must wait at the lane, moves the workers, and may
 * add one.
 */
#include "world/workers/factory_worker_proxy.h"

#include "characters/workers/worker_manager.h"
#include "economy/factory/factory_house_info.h"
#include "economy/factory/factory_info.h"
#include "engine/core/frame_time.h"
#include "world/factory_view.h"
#include "world/house/factory_house_proxy.h"

namespace millrace {

FactoryWorkerProxy::FactoryWorkerProxy(Node* workerGroup, FactoryView& factoryView)
    : ViewBase(workerGroup),
      factoryView_(factoryView),
      workerManager_(std::make_unique<WorkerManager>("Prefab/Other/Worker", factoryView)),
      laneWalkers_(factoryView) {}

// Defined here because the header only declares WorkerManager, and unique_ptr needs the complete
// type to delete it.
FactoryWorkerProxy::~FactoryWorkerProxy() = default;

void FactoryWorkerProxy::SetData(FactoryInfo* factoryInfo) {
  factoryInfo_ = factoryInfo;
  workerManager_->SetData(Trans);
}

void FactoryWorkerProxy::ClearData() { workerManager_->ClearData(); }

void FactoryWorkerProxy::Update() {
  // The hold counts for the current frame, so it has to be set before the manager moves the
  // workers.
  for (const auto& worker : workerManager_->GetAllWorkerView()) laneWalkers_.Update(*worker);
  workerManager_->Update();
  AutoCreateWorker();
}

void FactoryWorkerProxy::RefreshSpeed() { workerManager_->SpeedRefreshTrigger(); }

void FactoryWorkerProxy::AutoCreateWorker() {
  constexpr float kSpawnInterval = 0.2f;
  autoCreateWorkerTime_ += FrameTime::Delta();
  if (autoCreateWorkerTime_ < kSpawnInterval) return;
  // The remainder is dropped, so a long frame still brings one worker at most. The timer starts at
  // -2, which puts the first attempt at about 2.2 seconds.
  autoCreateWorkerTime_ = 0;
  const Node* door = factoryView_.factoryHouseProxy->workerSpawnPos;
  if (door && workerManager_->GetCurrentCount() < GetMaxCount()) CreateNewWorker(door->Position());
}

WorkerView* FactoryWorkerProxy::CreateNewWorker(Vec3 initPos) {
  WorkerView* worker = workerManager_->SpawnCharacter(initPos, WorkerCreateStatus::None);
  if (!worker) return nullptr;
  worker->SetData();
  // The worker is spawned with None and enters its normal status only after SetData has run.
  worker->InitStatus(WorkerCreateStatus::Normal);
  return worker;
}

std::vector<WorkerView*> FactoryWorkerProxy::GetAllWorkerViewInGet() const {
  std::vector<WorkerView*> fetching;
  for (const auto& worker : workerManager_->GetAllWorkerView()) {
    if (worker->IsFetchingWood()) fetching.push_back(worker.get());
  }
  return fetching;
}

int FactoryWorkerProxy::GetMaxCount() const {
  if (!factoryInfo_) return 0;
  const HouseDataBase* line =
      factoryInfo_->factoryHouseInfo.GetHouseData(HouseDataType::WorkerCount);
  // Fractions are cut off, so 3.9 allows three workers. Without data the limit is 0 and nobody is
  // spawned.
  return line ? TruncToInt(line->GetValue()) : 0;
}

}  // namespace millrace
