#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

class AnimatorLODMono;

// Ticks the throttled animators, and spreads their catching up over the frames: each frame serves
// one more than has lately been needed.
class AnimatorLODScheduler : public Singleton<AnimatorLODScheduler> {
 public:
  // A component that is already there is not added again.
  void Register(AnimatorLODMono* component);
  void RequestUpdate(AnimatorLODMono* component);
  // Drops its request too.
  void Unregister(AnimatorLODMono* component);

  void Tick(float deltaTime);
  // How many requests a frame may serve now.
  int CalculateBudget() const;

 private:
  // Newest first, among those that have waited that long. Gives the number served.
  int Serve(int budget, int minWaitFrames);

  std::vector<Handle<AnimatorLODMono>> allAnimators_;
  std::vector<Handle<AnimatorLODMono>> pending_;  // Oldest first.
  float avgUpdatesPerFrame_ = 0;
};

}  // namespace millrace
