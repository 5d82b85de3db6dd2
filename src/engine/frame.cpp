/*
 * Runs a frame in a fixed order: time, physics steps, input and UI, component updates, then tasks,
 * tweens, paths and animators, late updates, and finally deferred deletes and the save. Later
 * stages see what earlier ones did in the same frame.
 */
#include "engine/frame.h"

#include "engine/anim/animator.h"
#include "engine/core/delete_later.h"
#include "engine/core/frame_time.h"
#include "engine/core/task.h"
#include "engine/input/input.h"
#include "engine/nav/path_agent.h"
#include "engine/nav/path_requester.h"
#include "engine/physics/simulation.h"
#include "engine/physics/tap_receiver.h"
#include "engine/render/custom/immediate.h"
#include "engine/scene/scene.h"
#include "engine/store/prefs.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_frame.h"

namespace millrace {
namespace {

// Frame time that has not yet filled a physics step.
struct PhysicsDebt {
  float seconds = 0;
};

void RunPhysicsSteps(Scene& scene) {
  float& debt = Global<PhysicsDebt>().seconds;
  // Time is paid off in whole steps and the rest is carried over. With a step of 0.02, a debt of
  // 0.05 runs two steps and leaves 0.01; a short frame may run none.
  for (debt += FrameTime::Delta(); debt >= FrameTime::kPhysicsStep;
       debt -= FrameTime::kPhysicsStep) {
    Simulation::ReturnToLastStep();
    scene.RunFixedUpdates();
    Simulation::Step();
  }
  Simulation::ShowBetweenSteps(debt / FrameTime::kPhysicsStep);
}

}  // namespace

void RunFrame(float seconds) {
  Scene& scene = Scene::Get();
  FrameTime::Advance(seconds);
  Immediate::Clear();
  RunPhysicsSteps(scene);

  Input::Get().BeginFrame();
  BeginUiFrame();
  DeliverColliderTaps();

  scene.RunStartsAndUpdates();

  StepTasks();
  StepTweens();
  PathRequester::AnswerAll();
  PathAgent::MoveAll();
  StepAnimators();

  scene.RunLateUpdates();

  RunDeferredDeletes();
  scene.DestroyDoomed();
  EndUiFrame();

  Prefs::Commit();
}

void SetFocus(bool focused) {
  Scene::Get().NotifyFocus(focused);
  if (!focused) Prefs::Flush();
}

void Quit() {
  Scene::Get().NotifyQuit();
  Prefs::Flush();
}

// Globals go last, after the calls that stop the tasks and tweens and clear the scene.
void Shutdown() {
  StopAllTasks();
  KillAllTweens();
  RunDeferredDeletes();
  Scene::Get().Clear();
  ReleaseGlobals();
}

}  // namespace millrace
