#pragma once

#include <optional>
#include <vector>

#include "characters/components/character_ex_component_manager.h"
#include "economy/wood_gain_info.h"
#include "foundation/view/trans_data.h"

namespace millrace {

class WorkerView;

// The logs that a worker carries, stacked on its "WoodCarryGroup". Each keeps the value it had when
// it was picked up, because the dropped log it came from is reused at once.
class WorkerWoodCarryExComponent : public CharacterExComponentsBase {
 public:
  explicit WorkerWoodCarryExComponent(WorkerView& workerView);

  int WoodCount() const { return static_cast<int>(woodGainInfoList_.size()); }
  // By the house's capacity line as it is now.
  bool IsFull() const;

  // False, and nothing changes, when the stack is full.
  bool AddWood(WoodGainInfo gain);
  // Takes the top log off and gives the pose it had; nothing when there is none.
  std::optional<TransData> RemoveSingleWood();
  // Throws the top log into the river, where it pays a tenth of its value. False when there is
  // none.
  bool SubmitWood(Vec3 targetPos);

 private:
  void RefreshWoodGroupCount();

  WorkerView& workerView_;
  Handle<Node> woodGroupParent_;
  std::vector<Handle<Node>> woodList_;  // Only grows; those above the top log are hidden.
  std::vector<WoodGainInfo> woodGainInfoList_;
};

}  // namespace millrace
