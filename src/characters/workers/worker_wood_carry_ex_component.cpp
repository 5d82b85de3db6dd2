#include "characters/workers/worker_wood_carry_ex_component.h"

#include "characters/workers/worker_animation_component.h"
#include "characters/workers/worker_view.h"
#include "economy/factory/factory_house_info.h"
#include "economy/factory/factory_info.h"
#include "foundation/object_pool.h"
#include "world/factory_view.h"
#include "world/river/factory_drop_in_river_proxy.h"
#include "world/river/rigid_wood_mono_view.h"

namespace millrace {
namespace {

constexpr float kStackStep = 0.3f;
constexpr float kLogLength = 1.2f;
constexpr float kRiverShare = 0.1f;

}  // namespace

WorkerWoodCarryExComponent::WorkerWoodCarryExComponent(WorkerView& workerView)
    : CharacterExComponentsBase(workerView),
      workerView_(workerView),
      woodGroupParent_(workerView.ItemGO->Require("WoodCarryGroup")) {}

bool WorkerWoodCarryExComponent::IsFull() const {
  const HouseDataBase* line = workerView_.factoryView.FactoryInfo->factoryHouseInfo.GetHouseData(
      HouseDataType::WorkerCapacity);
  return (line ? line->GetValue() : 1) <= static_cast<float>(WoodCount());
}

bool WorkerWoodCarryExComponent::AddWood(WoodGainInfo gain) {
  if (IsFull()) return false;
  woodGainInfoList_.push_back(gain);
  RefreshWoodGroupCount();
  return true;
}

std::optional<TransData> WorkerWoodCarryExComponent::RemoveSingleWood() {
  if (woodGainInfoList_.empty()) return std::nullopt;
  woodGainInfoList_.pop_back();
  const Handle<Node> top = woodList_[woodGainInfoList_.size()];
  RefreshWoodGroupCount();
  return TransData(top ? top : workerView_.Trans);
}

bool WorkerWoodCarryExComponent::SubmitWood(Vec3 targetPos) {
  if (woodGainInfoList_.empty()) return false;
  const double gain = woodGainInfoList_.back().woodGainValue * kRiverShare;
  RigidWoodMonoView* log = workerView_.factoryView.factoryDropInRiverProxy->CreateNewWood(
      *RemoveSingleWood(), targetPos, gain, "wood_0", kLogLength);
  if (log) log->thrower = &workerView_;
  return true;
}

void WorkerWoodCarryExComponent::RefreshWoodGroupCount() {
  workerView_.GetWorkerAnimationComponent().SetWoodCarryAni(WoodCount() > 0);
  while (woodList_.size() < woodGainInfoList_.size()) {
    const Handle<Node> wood = ObjectPool::Instance().Get("Other/Wood", "wood_0", woodGroupParent_);
    if (wood) {
      wood->SetLocalPosition(kUp * kStackStep * static_cast<float>(woodList_.size()));
      wood->SetLocalScale(kOne);
    }
    woodList_.push_back(wood);
  }
  for (std::size_t i = 0; i < woodList_.size(); ++i) {
    if (woodList_[i]) woodList_[i]->SetActive(i < woodGainInfoList_.size());
  }
}

}  // namespace millrace
