/*
 * Lends out effect items by name and takes them back when their time is up. Play reuses an idle
 * item or builds one and puts it on the active list; Update ticks that list and returns finished
 * items to the idle list of their own name. All of this works on one global pool.
 */
#include "world/trees/tree_hit_effect_pool.h"

#include "foundation/object_pool.h"

namespace millrace {

void TreeHitEffectPool::Play(std::string_view effectName, Vec3 position, int activeChildIndex,
                             float duration) {
  auto& pool = Global<TreeHitEffectPool>();
  const Handle<TreeHitEffectItem> item = effectName.empty() ? nullptr : pool.Get(effectName);
  if (!item) return;
  item->Play(position, activeChildIndex, duration);
  pool.activeList_.push_back(item);
}

void TreeHitEffectPool::Update(float deltaTime) {
  auto& pool = Global<TreeHitEffectPool>();
  // An item that has become null is dropped from the list as well; Recycle ignores it.
  std::erase_if(pool.activeList_, [&](TreeHitEffectItem* item) {
    if (item && !item->Tick(deltaTime)) return false;
    pool.Recycle(item);
    return true;
  });
}

void TreeHitEffectPool::Clear() {
  auto& pool = Global<TreeHitEffectPool>();
  for (TreeHitEffectItem* item : std::exchange(pool.activeList_, {})) pool.Recycle(item);
}

Handle<TreeHitEffectItem> TreeHitEffectPool::Get(std::string_view effectName) {
  if (const auto idle = poolDic_.find(effectName);
      idle != poolDic_.end() && !idle->second.empty()) {
    const Handle<TreeHitEffectItem> item = idle->second.back();
    idle->second.pop_back();
    return item;
  }
  ObjectPool& objects = ObjectPool::Instance();
  const Handle<Node> effect = objects.Get(PARTICLE_PATH, effectName, objects.TempFXPool(), false);
  if (!effect) return nullptr;
  const auto item = effect->GetOrAdd<TreeHitEffectItem>();
  // Only a newly built item is initialised; a recycled one keeps its name and particle list.
  item->Init(effectName);
  return item;
}

void TreeHitEffectPool::Recycle(TreeHitEffectItem* item) {
  if (!item) return;
  item->Stop();
  poolDic_[item->EffectName()].push_back(item);
}

}  // namespace millrace
