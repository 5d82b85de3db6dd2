/*
 * Collects the requests that components make while they are ticked and serves a limited number per
 * frame, so that many models out of view do not catch up at once. The limit follows a moving
 * average of the number served.
 */
#include "roads/animator_lod_scheduler.h"

#include "roads/animator_lod_mono.h"
#include "roads/handle_set.h"

namespace millrace {
namespace {

constexpr int kHardMaxUpdatesPerFrame = 20;
constexpr int kMaxDelayFrames = 2;  // A request this old goes before the younger ones.
constexpr float AVG_LERP = 0.1f;

}  // namespace

void AnimatorLODScheduler::Register(AnimatorLODMono* component) {
  AddOnce(allAnimators_, component);
}

void AnimatorLODScheduler::RequestUpdate(AnimatorLODMono* component) {
  AddOnce(pending_, component);
}

void AnimatorLODScheduler::Unregister(AnimatorLODMono* component) {
  std::erase(allAnimators_, component);
  std::erase(pending_, component);
}

void AnimatorLODScheduler::Tick(float deltaTime) {
  for (const auto& component : allAnimators_) component->Tick(deltaTime);
  if (pending_.empty()) return;

  for (const auto& component : pending_) ++component->waitFrames;
  const int budget = CalculateBudget();
  // Requests that have waited long enough go first, and the rest of the budget is open to the
  // others. The counters were raised just above, so a request made in this frame already counts 1.
  int served = Serve(budget, kMaxDelayFrames);
  served += Serve(budget - served, 0);
  avgUpdatesPerFrame_ += (static_cast<float>(served) - avgUpdatesPerFrame_) * AVG_LERP;
}

int AnimatorLODScheduler::CalculateBudget() const {
  // An average of 2.3 gives 3 + 1 = 4. The spare one lets the average grow when requests pile up.
  return Clamp(CeilToInt(avgUpdatesPerFrame_) + 1, 1, kHardMaxUpdatesPerFrame);
}

// Searches anew each time, because an animation event may hide other waiting models.
int AnimatorLODScheduler::Serve(int budget, int minWaitFrames) {
  const auto isDue = [&](const auto& component) { return component->waitFrames >= minWaitFrames; };
  int served = 0;
  for (; served < budget; ++served) {
    const auto newest = std::find_if(pending_.rbegin(), pending_.rend(), isDue);
    if (newest == pending_.rend()) break;
    const Handle<AnimatorLODMono> component = *newest;
    // The base of a reverse iterator lies one element further on, hence the step with next. The
    // request leaves the list before the update, whose events may change pending_.
    pending_.erase(std::next(newest).base());
    component->PerformUpdate();
  }
  return served;
}

}  // namespace millrace
