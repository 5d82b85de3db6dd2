#pragma once

#include "characters/character_view_base.h"
#include "characters/workers/worker_status.h"
#include "characters/workers/worker_wood_carry_ex_component.h"
#include "foundation/view/fly_view_lite_manager.h"

namespace millrace {

class FactoryView;
class Payload;
class WorkerAnimationComponent;
class WorkerManager;
class WorkerStateMachineComponent;

// One worker: it picks dropped logs up, and carries them to a station or throws them into the
// river. Its node is the shared body, which holds one of several models under "CoreModel".
class WorkerView : public CharacterViewBase<WorkerMainStatus, WorkerCreateStatus> {
 public:
  WorkerView(Node* itemGO, WorkerManager& workerManager, FactoryView& factoryView);

  void InitStatus(WorkerCreateStatus createStatus) override;
  void SetData() override;
  void ClearData() override;
  void Update() override;
  // Follows the house's speed line, the speed boost and research.
  void RefreshSpeed() override;

  WorkerStateMachineComponent& GetWorkerStateMachineComponent() const;
  WorkerAnimationComponent& GetWorkerAnimationComponent() const;
  bool IsFetchingWood() const;

  WorkerManager& workerManager;
  FactoryView& factoryView;
  const Handle<Node> workerModelGO;
  WorkerWoodCarryExComponent workerWoodCarryExComponent;
  // The logs that it has thrown at a station and that have not landed yet.
  FlyViewLiteManager flyViewLiteManager;

 private:
  void InitAnimationComponent() override;
  void InitStateMachineComponent() override;
  void InitMoveComponent() override;
  void OnPlayUpgradeFX(const Payload& payload);
};

}  // namespace millrace
