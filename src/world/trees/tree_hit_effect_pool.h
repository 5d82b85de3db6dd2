#pragma once

#include <map>

#include "world/trees/tree_hit_effect_item.h"

namespace millrace {

// Plays the effects of felling and reuses them by name. All factories share it.
class TreeHitEffectPool {
 public:
  static constexpr std::string_view PARTICLE_PATH = "Particle";

  // Nothing plays for an empty name or one that has no template.
  static void Play(std::string_view effectName, Vec3 position, int activeChildIndex,
                   float duration);
  static void Update(float deltaTime);
  // Ends all that are playing.
  static void Clear();

 private:
  using Items = std::vector<Handle<TreeHitEffectItem>>;

  Handle<TreeHitEffectItem> Get(std::string_view effectName);
  void Recycle(TreeHitEffectItem* item);

  std::map<std::string, Items, std::less<>> poolDic_;
  Items activeList_;
};

}  // namespace millrace
