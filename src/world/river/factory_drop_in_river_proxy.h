#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/math/math.h"

namespace millrace {

class RigidWoodMonoView;
struct TransData;

// The logs afloat in one factory's river. It throws them in, reuses their bodies by model, keeps
// their number in bounds, and hands those at the river's end to whoever recycles them.
class FactoryDropInRiverProxy : public Tracked {
 public:
  // Above this many a new log is short-lived; above twice as many it pushes an old one out.
  static constexpr int MAX_DROP_ITEM_COUNT = 192;

  void SetData() {}
  void Update();
  void ClearData();

  // Throws the model "Other/Wood/<woodGOName>", `colSize` long, at `targetPos`. It pays
  // `woodGainValue` when it meets the water. Null when a template is missing.
  RigidWoodMonoView* CreateNewWood(const TransData& spawnTransData, Vec3 targetPos,
                                   double woodGainValue, const std::string& woodGOName,
                                   float colSize);
  // Takes a log out of the river. Harmless for null and for one that is out already.
  void ClearWood(RigidWoodMonoView* wood);
  // The earliest thrown log of that model which has reached the intake; null when none has.
  RigidWoodMonoView* GetRigidWoodMonoView(std::string_view key) const;
  // The oldest log that is not protected, or else the oldest of all.
  RigidWoodMonoView* GetSceneLimitClearTarget() const;

  // In the order thrown.
  const std::vector<Handle<RigidWoodMonoView>>& ActiveWood() const {
    return activeRigidWoodMonoList_;
  }

 private:
  using WoodList = std::vector<Handle<RigidWoodMonoView>>;

  // Returns the life of the new log, in seconds.
  float MakeRoomForNewWood();
  RigidWoodMonoView* TakeIdleWood(const std::string& key);
  RigidWoodMonoView* BuildWood(const std::string& key);

  WoodList totalRigidWoodMonoList_;
  WoodList activeRigidWoodMonoList_;
  std::map<std::string, WoodList, std::less<>> rigidWoodMonoDic_;
  std::map<std::string, WoodList, std::less<>> inActiveDic_;
};

}  // namespace millrace
