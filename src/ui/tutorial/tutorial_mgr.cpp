/*
 * Drives the opening tutorial as a chain of numbered steps. Enter records a step, saves it and has
 * GuideWindow stage it, and TryNextStatus moves on when that step is reported done. Init picks the
 * chain up again from the saved step.
 */
#include "ui/tutorial/tutorial_mgr.h"

#include "economy/factory/factory_mgr.h"
#include "foundation/save/local_save.h"
#include "ui/tutorial/guide_window.h"

namespace millrace {
namespace {

// A damaged save may have lost its step, and the steps cannot be followed in a grown factory.
bool HasOutgrownTheTutorial() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  return factory && (factory->FactoryID() != FactoryMgr::kFirstFactoryID ||
                     factory->GetUnlockFloorCount() > 1);
}

}  // namespace

void TutorialMgr::Init() {
  recycleModuleTutorial_.Init();
  if (HasOutgrownTheTutorial()) return;

  const auto saved = static_cast<TutorialStatus>(LocalSave::GetInt(kSaveKey));
  // The comparisons rely on the order of the enumerators. A save at or before the first worker
  // starts over, a later one resumes at the house, and one at EndGame starts nothing.
  if (saved <= TutorialStatus::UnlockFirstWorker) {
    TryStartTutorial(TutorialStatus::StartGame);
  } else if (saved < TutorialStatus::EndGame) {
    // The house that this step points at is there a frame from now.
    CallAfter(0, this, [this] { TryStartTutorial(TutorialStatus::ClickHouse); });
  }
}

void TutorialMgr::TryStartTutorial(TutorialStatus first) {
  const bool isBeginning = first == TutorialStatus::StartGame ||
                           first == TutorialStatus::ClickHouse ||
                           first == TutorialStatus::Item_Tutorial;
  if (isBeginning && !SkipTutorial) Enter(first);
}

bool TutorialMgr::TryNextStatus(TutorialStatus baseStatus) {
  if (status != baseStatus) return false;
  if (status >= TutorialStatus::StartGame && status < TutorialStatus::EndGame) {
    Enter(static_cast<TutorialStatus>(static_cast<int>(status) + 1));
  } else {
    WindowMgr::Instance().CloseWindow<GuideWindow>();
    // The save is left at EndGame, which Init takes as finished.
    status = TutorialStatus::None;
  }
  return true;
}

void TutorialMgr::Enter(TutorialStatus step) {
  // Set before SetData, which may end the step at once and needs TryNextStatus to find it current.
  status = step;
  LocalSave::SetInt(kSaveKey, static_cast<int>(step));
  if (const auto guide = WindowMgr::Instance().OpenWindow<GuideWindow>()) guide->SetData(step);
}

}  // namespace millrace
