#pragma once

#include <memory>
#include <vector>

#include "foundation/view/view_base.h"
#include "world/workers/lane_walkers.h"

namespace millrace {

class FactoryInfo;
class FactoryView;
class WorkerManager;
class WorkerView;

// The workforce of one factory. It ticks the workers, holds them back at the harvest trucks' lane,
// and lets new ones out of the house, one at a time, until there are as many as have been hired.
// Its node is their parent.
class FactoryWorkerProxy : public ViewBase {
 public:
  FactoryWorkerProxy(Node* workerGroup, FactoryView& factoryView);
  ~FactoryWorkerProxy() override;

  void SetData(FactoryInfo* factoryInfo);
  // Removes every worker.
  void ClearData() override;
  void Update();
  void RefreshSpeed();

  // Null when no worker can be built.
  WorkerView* CreateNewWorker(Vec3 initPos);
  // Those that are on their way to a log.
  std::vector<WorkerView*> GetAllWorkerViewInGet() const;
  // How many have been hired.
  int GetMaxCount() const;
  WorkerManager& GetWorkerManager() const { return *workerManager_; }

 private:
  void AutoCreateWorker();

  FactoryView& factoryView_;
  FactoryInfo* factoryInfo_ = nullptr;
  std::unique_ptr<WorkerManager> workerManager_;
  LaneWalkers laneWalkers_;
  float autoCreateWorkerTime_ = -2;  // The first worker waits two seconds longer than the rest.
};

}  // namespace millrace
