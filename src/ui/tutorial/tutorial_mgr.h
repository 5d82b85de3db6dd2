#pragma once

#include <string_view>

#include "foundation/singletons/singleton.h"
#include "ui/tutorial/recycle_module_tutorial.h"
#include "ui/tutorial/tutorial_status.h"

namespace millrace {

// Leads a new player through building the house, hiring a worker and buying a truck. Whoever sees a
// step done reports it with TryNextStatus; the guide window shows the next. While the tutorial runs
// the rest of the game ignores taps that would lead elsewhere.
class TutorialMgr : public Singleton<TutorialMgr> {
 public:
  static constexpr std::string_view kSaveKey = "NQ_TUTORIAL_ID";

  // Starts the tutorial, or takes it up again from before the saved step.
  void Init();
  // Ends the recycle park's tutorial for this run.
  void Clear() { recycleModuleTutorial_.Clear(); }

  bool IsInTutorial() const { return status != TutorialStatus::None; }
  // Only at StartGame, ClickHouse or Item_Tutorial.
  void TryStartTutorial(TutorialStatus first);
  // Ends the step `baseStatus`. False, and nothing changes, when that is not the present one.
  bool TryNextStatus(TutorialStatus baseStatus);

  TutorialStatus status = TutorialStatus::None;
  bool SkipTutorial = false;  // For the developers' tools.

 private:
  void Enter(TutorialStatus step);

  RecycleModuleTutorial recycleModuleTutorial_;
};

}  // namespace millrace
