#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Plays the pooled effects of "Prefab/Particle/" and takes them back when their time is up.
class EffectMgr : public Singleton<EffectMgr> {
 public:
  // At the parent's origin. Without a positive duration it warns, and stays until it is stopped.
  Handle<Node> PlayEffect(std::string_view name, Node* parent, float duration);
  // One that is not playing is ignored.
  void StopEffect(Node* effect);
  void StopAllEffects();

 private:
  struct EffectItem {
    Handle<Node> object;
    TaskHandle timer;
  };

  std::vector<EffectItem> effects_;
};

}  // namespace millrace
