#pragma once

#include <optional>

#include "characters/character_manager_base.h"
#include "characters/workers/worker_view.h"
#include "characters/workers/worker_wood_dispatch_scheduler.h"

namespace millrace {

class DropWoodView;
enum class XFilter;

// The workers of one factory. It dresses each new one in a model picked at random, and shares the
// dropped logs out among them.
class WorkerManager : public CharacterManagerBase<WorkerView, WorkerCreateStatus> {
 public:
  struct WoodTarget {
    DropWoodView* wood;
    float distance;
    XFilter targetX;  // The side on which to look for a better log on the way.
  };

  WorkerManager(std::string_view resourcePath, FactoryView& factoryView)
      : CharacterManagerBase(resourcePath), factoryView_(factoryView) {}

  void ClearData() override;
  void SpeedRefreshTrigger() override { RefreshSpeed(); }

  int GetCurrentCount() const { return static_cast<int>(activeCharacter_.size()); }
  const std::vector<std::unique_ptr<WorkerView>>& GetAllWorkerView() const {
    return activeCharacter_;
  }

  // The nearest free log in a sector that is short of workers, or else the nearest of all.
  std::optional<WoodTarget> TryGetDropWoodTarget(const WorkerView& worker);
  void RegisterWoodTarget(const WorkerView& worker, const DropWoodView& wood);
  void UnregisterWoodTarget(const WorkerView& worker) { woodDispatchScheduler_.Unregister(worker); }

 private:
  std::unique_ptr<WorkerView> CreateNewCharacter(Vec3 position,
                                                 WorkerCreateStatus createStatus) override;
  std::unique_ptr<WorkerView> CreateCharacterView(Node* obj, WorkerCreateStatus) override;

  FactoryView& factoryView_;
  WorkerWoodDispatchScheduler woodDispatchScheduler_;
};

}  // namespace millrace
