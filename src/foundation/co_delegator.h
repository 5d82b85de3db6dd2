#pragma once

#include "engine/core/task.h"
#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace {

// Runs tasks for plain classes. It sits on the boot object, so no task ends because something was
// hidden; a task that is a method of a Tracked object still ends with that object.
class CoDelegator : public SingletonMonoBehavior<CoDelegator> {
 public:
  // The first step runs inside the call.
  static TaskHandle Coroutine(Task task) { return Instance().StartTask(std::move(task)); }
  // An empty handle, or a task that has ended, is ignored.
  static void StopCoroutineEx(TaskHandle task) { task.Stop(); }
};

}  // namespace millrace
