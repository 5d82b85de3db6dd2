#pragma once

#include "engine/core/task.h"
#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace::Veltro {

// Runs the tasks of the services' plain classes, apart from those of the game.
class ZQCoDelegator : public SingletonMonoBehavior<ZQCoDelegator> {
 public:
  // The first step runs inside the call.
  static TaskHandle Coroutine(Task task) { return Instance().StartTask(std::move(task)); }
  static void StopCoroutineEx(TaskHandle task) { task.Stop(); }
};

}  // namespace millrace::Veltro
