#include "characters/workers/worker_view.h"

#include "characters/movement/character_move_component.h"
#include "characters/workers/worker_animation_component.h"
#include "characters/workers/worker_state_machine_component.h"
#include "economy/factory/factory_house_info.h"
#include "economy/factory/factory_info.h"
#include "economy/factory/factory_mgr.h"
#include "engine/particles/particle_system.h"
#include "foundation/messages/send.h"
#include "world/factory_view.h"

namespace millrace {
namespace {

constexpr float kWalkSpeed = 2;

Handle<Node> FindModel(const Node& body) {
  const Handle<Node> core = body.Require("CoreModel");
  return core ? core->Child(0) : nullptr;
}

}  // namespace

WorkerView::WorkerView(Node* itemGO, WorkerManager& workerManager, FactoryView& factoryView)
    : CharacterViewBase(itemGO),
      workerManager(workerManager),
      factoryView(factoryView),
      workerModelGO(FindModel(*itemGO)),
      workerWoodCarryExComponent(*this) {}

void WorkerView::InitAnimationComponent() {
  animationComponent_ = std::make_unique<WorkerAnimationComponent>(*this, workerModelGO);
}

void WorkerView::InitStateMachineComponent() {
  stateMachineComponent_ = std::make_unique<WorkerStateMachineComponent>(*this);
}

void WorkerView::InitMoveComponent() {
  moveComponent_ = std::make_unique<CharacterMoveComponent>(*this);
  SetMoveSpeed(kWalkSpeed);
}

void WorkerView::InitStatus(WorkerCreateStatus createStatus) {
  GetWorkerStateMachineComponent().ChangeMainState(WorkerMainStatus::Creating);
  GetWorkerStateMachineComponent().CreateStatus(createStatus);
}

void WorkerView::SetData() {
  CharacterViewBase::SetData();
  Send::RegisterMsg(SendType::HouseUpgradeSuccess, this, &WorkerView::OnPlayUpgradeFX);
}

void WorkerView::ClearData() {
  CharacterViewBase::ClearData();
  flyViewLiteManager.ClearData();
  Send::UnregisterMsg(SendType::HouseUpgradeSuccess, this, &WorkerView::OnPlayUpgradeFX);
}

void WorkerView::Update() {
  CharacterViewBase::Update();
  flyViewLiteManager.Update();
}

void WorkerView::RefreshSpeed() {
  FactoryInfo& factory = *factoryView.FactoryInfo;
  const HouseDataBase* line = factory.factoryHouseInfo.GetHouseData(HouseDataType::WorkerSpeed);
  speedMul = (line ? line->GetValue() : 1) * FactoryMgr::Instance().GetBoostSpeedMul() *
             factory.WorkerSpeedMul();
  moveComponent_->SetUpgradeSpeedMul(speedMul);
  CharacterViewBase::RefreshSpeed();
}

void WorkerView::OnPlayUpgradeFX(const Payload& payload) {
  if (payload.Get<HouseDataType>(0) == HouseDataType::WorkerCount || !workerModelGO) return;
  if (const auto upgradeFX = workerModelGO->Find<ParticleSystem>("upgradeFX")) upgradeFX->Play();
}

WorkerStateMachineComponent& WorkerView::GetWorkerStateMachineComponent() const {
  return static_cast<WorkerStateMachineComponent&>(*stateMachineComponent_);
}

WorkerAnimationComponent& WorkerView::GetWorkerAnimationComponent() const {
  return static_cast<WorkerAnimationComponent&>(*animationComponent_);
}

bool WorkerView::IsFetchingWood() const {
  const WorkerStateMachineComponent& machine = GetWorkerStateMachineComponent();
  return machine.GetMainStatus() == WorkerMainStatus::InWork &&
         machine.CurrentInWorkStatus() == WorkerInWorkStatus::GetWood;
}

}  // namespace millrace
