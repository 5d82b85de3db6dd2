#include "characters/workers/worker_manager.h"

#include "foundation/object_pool.h"
#include "world/factory_view.h"
#include "world/logs/drop_wood_view.h"
#include "world/logs/factory_drop_wood_proxy.h"

namespace millrace {

void WorkerManager::ClearData() {
  CharacterManagerBase::ClearData();
  woodDispatchScheduler_.Clear();
}

std::unique_ptr<WorkerView> WorkerManager::CreateNewCharacter(Vec3 position,
                                                              WorkerCreateStatus createStatus) {
  const Node* model = characterPrefabPool_.PickAtRandom();
  if (!model) return nullptr;
  const Handle<Node> body = ObjectPool::Instance().Get("Other", "WorkerBase", characterParent_);
  if (!body) return nullptr;
  body->SetPosition(position);
  if (const Handle<Node> core = body->Find("CoreModel")) Node::Instantiate(model, core);
  return CreateCharacterView(body, createStatus);
}

std::unique_ptr<WorkerView> WorkerManager::CreateCharacterView(Node* obj, WorkerCreateStatus) {
  return MakeCharacter<WorkerView>(obj, *this, factoryView_);
}

std::optional<WorkerManager::WoodTarget> WorkerManager::TryGetDropWoodTarget(
    const WorkerView& worker) {
  woodDispatchScheduler_.RefreshWorkerLimit(GetCurrentCount());
  const FactoryDropWoodProxy& ground = *factoryView_.factoryDropWoodProxy;
  const Vec3 position = worker.Trans->Position();
  auto nearest = ground.TryGetNearestDropWoodView(position, [this](const DropWoodView& wood) {
    return woodDispatchScheduler_.CanAssign(wood.Position());
  });
  if (!nearest) nearest = ground.TryGetNearestDropWoodView(position);
  if (!nearest) return std::nullopt;
  return WoodTarget{nearest->item, nearest->distance, ground.GetTargetX()};
}

void WorkerManager::RegisterWoodTarget(const WorkerView& worker, const DropWoodView& wood) {
  woodDispatchScheduler_.Register(worker, wood.Position(), GetCurrentCount());
}

}  // namespace millrace
