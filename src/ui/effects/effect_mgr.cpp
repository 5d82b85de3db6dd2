/*
 * Plays pooled particle effects and keeps a list of those running. PlayEffect takes a node from
 * the pool and sets a timer if given a duration. StopEffect, called by that timer or directly,
 * drops the entry and gives the node back.
 */
#include "ui/effects/effect_mgr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "foundation/object_pool.h"

namespace millrace {

Handle<Node> EffectMgr::PlayEffect(std::string_view name, Node* parent, float duration) {
  const Handle<Node> effect = ObjectPool::Instance().Get("Particle", name, parent);
  if (!effect) return nullptr;
  for (const auto& particles : effect->GetAllInChildren<ParticleSystem>()) particles->Play(false);
  EffectItem& item = effects_.emplace_back(EffectItem{effect});
  if (duration > 0) {
    item.timer = CallAfter(duration, this, [this, effect] { StopEffect(effect); });
  } else {
    Log::Warning("The effect {} has no duration, and stays until it is stopped", name);
  }
  return effect;
}

void EffectMgr::StopEffect(Node* effect) {
  const auto item = std::ranges::find_if(
      effects_, [effect](const EffectItem& playing) { return playing.object == effect; });
  // Already stopped, or never played here.
  if (item == effects_.end()) return;
  // The pool may hand the same node out again, and an old timer would cut that new effect short.
  item->timer.Stop();
  effects_.erase(item);
  ObjectPool::Instance().Recycle(effect);
}

void EffectMgr::StopAllEffects() {
  while (!effects_.empty()) StopEffect(effects_.back().object);
}

}  // namespace millrace
