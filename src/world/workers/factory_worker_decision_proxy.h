#pragma once

#include <optional>

#include "characters/workers/drop_wood_target_switch_context.h"
#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

class BuildViewBase;
class DropWoodView;
class FactoryView;
class WorkerView;

// The rules that a worker follows: which station gets its logs, whether to deliver before walking
// far for another, and when it may turn aside for a nearer one.
class FactoryWorkerDecisionProxy : public Tracked {
 public:
  // A station this full is passed over.
  static constexpr float WORKER_SUBMIT_IGNORE_RATE = 0.8f;
  static constexpr float WORKER_SUBMIT_MAX_DISTANCE = 30;
  // For a station that neither holds nor expects any wood.
  static constexpr float WORKER_SUBMIT_EMPTY_MAX_DISTANCE = 50;
  static constexpr float WORKER_SUBMIT_DISTANCE_CHECK_MAX = 50;
  static constexpr float DROP_WOOD_RE_SEARCH_INTERVAL = 0.8f;
  static constexpr float DROP_WOOD_TARGET_LOCK_TIME = 0.5f;
  static constexpr float DROP_WOOD_SWITCH_COOLDOWN = 2;
  static constexpr float DROP_WOOD_SWITCH_DISTANCE_RATIO = 0.3f;
  static constexpr float DROP_WOOD_NO_SWITCH_REMAIN_DISTANCE = 3;
  static constexpr float FAR_DROP_WOOD_DISTANCE = 20;
  static constexpr float SUBMIT_DISTANCE_RATIO = 0.5f;

  explicit FactoryWorkerDecisionProxy(FactoryView& factoryView) : factoryView_(factoryView) {}

  // It keeps nothing between calls.
  void ClearData() {}

  // The least loaded station that wants logs from `pos`, the nearer of equals; null when none does.
  BuildViewBase* SearchSubmitPoint(Vec3 pos) const;
  // To that station, or else to the house. The river does not count.
  std::optional<float> TryGetSimpleSubmitDistance(Vec3 pos) const;
  bool ShouldSubmitBeforeFarGetWood(const WorkerView& worker, float dropWoodDistance) const;

  // `cur` slots of `max` are reserved, and workers have announced `preReg` more logs.
  static bool IsValidSubmitPoint(const BuildViewBase& station, Vec3 pos, int cur, int preReg,
                                 int max);
  // The largest float for a station without a hand-in point.
  static float GetNearestSubmitDistanceSqr(const BuildViewBase& station, Vec3 pos);
  static float GetNearestSubmitDistance(const BuildViewBase& station, Vec3 pos);

  static DropWoodTargetSwitchContext CreateDropWoodTargetSwitchContext();
  static void UpdateDropWoodTargetSwitchContext(DropWoodTargetSwitchContext& context);
  static void ResetSwitchedDropWoodTargetContext(DropWoodTargetSwitchContext& context);
  static bool CanSwitchDropWoodTarget(Vec3 workerPos, const DropWoodView& current,
                                      float nearestDistance, DropWoodTargetSwitchContext context);

 private:
  BuildViewBase* UnlockedStation(int localFloorID) const;

  FactoryView& factoryView_;
};

}  // namespace millrace
