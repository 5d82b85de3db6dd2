/*
 * Throws logs into the river and recycles their bodies. Creating a log first makes room, then
 * takes an idle body of that model or builds one, and lists it both in throw order and by model
 * key. Clearing a log moves it from those two lists to the idle ones, while the total list keeps
 * hold of it until ClearData destroys the bodies. Update ticks the logs afloat, and one whose life
 * ends during its tick comes back through ClearWood.
 */
#include "world/river/factory_drop_in_river_proxy.h"

#include "engine/core/frame_time.h"
#include "engine/math/random.h"
#include "foundation/object_pool.h"
#include "foundation/view/trans_data.h"
#include "world/river/rigid_wood_mono_view.h"

namespace millrace {
namespace {

constexpr std::string_view kWoodFolder = "Other/Wood";
constexpr float kFullLife = 180;
constexpr float kUpwardSpeed = 5;
constexpr float kIntakeZ = 44;

}  // namespace

// Backward, because a log may leave the list in its own tick.
void FactoryDropInRiverProxy::Update() {
  const float deltaTime = FrameTime::Delta();
  for (std::size_t i = activeRigidWoodMonoList_.size(); i-- > 0;) {
    if (RigidWoodMonoView* wood = activeRigidWoodMonoList_[i])
      wood->TickPhysicsOptimizer(deltaTime);
  }
}

void FactoryDropInRiverProxy::ClearData() {
  for (RigidWoodMonoView* wood : totalRigidWoodMonoList_) {
    if (!wood) continue;
    wood->ClearData();
    wood->GetNode().Destroy();
  }
  totalRigidWoodMonoList_.clear();
  activeRigidWoodMonoList_.clear();
  rigidWoodMonoDic_.clear();
  inActiveDic_.clear();
}

RigidWoodMonoView* FactoryDropInRiverProxy::CreateNewWood(const TransData& spawnTransData,
                                                          Vec3 targetPos, double woodGainValue,
                                                          const std::string& woodGOName,
                                                          float colSize) {
  // Room is made before a body is looked for, so a log pushed out here can be thrown again at once
  // if its model matches.
  const float life = MakeRoomForNewWood();
  RigidWoodMonoView* wood = TakeIdleWood(woodGOName);
  if (!wood) wood = BuildWood(woodGOName);
  if (!wood) return nullptr;

  // The pose must be set first: SetData copies the node's position into the optimizer, and ThrowTo
  // aims from it.
  wood->GetNode().SetPose(spawnTransData.position, Euler(spawnTransData.rotation));
  wood->SetData(life, colSize);
  wood->ThrowTo(targetPos, Rng().Range(2.5f, 3.5f), kUpwardSpeed, woodGainValue);
  activeRigidWoodMonoList_.push_back(wood);
  rigidWoodMonoDic_[std::string(wood->GetWoodKey())].push_back(wood);
  return wood;
}

float FactoryDropInRiverProxy::MakeRoomForNewWood() {
  const auto count = std::ssize(activeRigidWoodMonoList_);
  // The count is taken before the new log joins. Up to 192 afloat it gets the full 180 seconds,
  // from 193 to 384 only 2 to 10, and from 385 on one log is cleared and the new one lives in
  // full.
  if (count > 2 * MAX_DROP_ITEM_COUNT) {
    ClearWood(GetSceneLimitClearTarget());
    return kFullLife;
  }
  return count > MAX_DROP_ITEM_COUNT ? Rng().Range(2.f, 10.f) : kFullLife;
}

RigidWoodMonoView* FactoryDropInRiverProxy::TakeIdleWood(const std::string& key) {
  WoodList& idle = inActiveDic_[key];
  if (idle.empty()) return nullptr;
  RigidWoodMonoView* wood = idle.back();
  idle.pop_back();
  return wood;
}

RigidWoodMonoView* FactoryDropInRiverProxy::BuildWood(const std::string& key) {
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> body = pool.Get(kWoodFolder, "WoodRigidMonoBase", pool.TempWoodInRiverPool());
  if (!body) return nullptr;
  const Handle<RigidWoodMonoView> wood = body->Require<RigidWoodMonoView>();
  if (wood) wood->woodGO = pool.Get(kWoodFolder, key, body->Require("Model"));
  if (!wood || !wood->woodGO) {
    // A body without its model is given up here, before it is listed, so the lists hold complete
    // logs.
    body->Destroy();
    return nullptr;
  }
  wood->woodGO->SetLocalScale(kOne);
  wood->InitManager(this);
  totalRigidWoodMonoList_.push_back(wood);
  return wood;
}

void FactoryDropInRiverProxy::ClearWood(RigidWoodMonoView* wood) {
  // An inactive node marks a log that is out already. Without this test a second call would list
  // it as idle twice, and two throws would share one body.
  if (!wood || !wood->GetNode().ActiveSelf()) return;
  wood->ClearData();
  const std::string key(wood->GetWoodKey());
  inActiveDic_[key].push_back(wood);
  std::erase(activeRigidWoodMonoList_, wood);
  std::erase(rigidWoodMonoDic_[key], wood);
}

RigidWoodMonoView* FactoryDropInRiverProxy::GetRigidWoodMonoView(std::string_view key) const {
  const auto ofKey = rigidWoodMonoDic_.find(key);
  if (ofKey == rigidWoodMonoDic_.end()) return nullptr;
  for (RigidWoodMonoView* wood : ofKey->second) {
    if (wood && wood->CurrentPosition().z > kIntakeZ) return wood;
  }
  return nullptr;
}

RigidWoodMonoView* FactoryDropInRiverProxy::GetSceneLimitClearTarget() const {
  for (RigidWoodMonoView* wood : activeRigidWoodMonoList_) {
    if (wood && !wood->IsSceneLimitProtectedWood()) return wood;
  }
  return activeRigidWoodMonoList_.empty() ? nullptr : activeRigidWoodMonoList_.front().Get();
}

}  // namespace millrace
