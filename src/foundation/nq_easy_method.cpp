/*
 * Keeps a table of keyed tasks that count time while they are wanted. DelaySetActive starts or
 * cancels a count, UpdateDelayActiveTask advances it, and FireIfDue ends it with the `activate`
 * action. The table is global, so a task has to be registered before use and needs the update
 * called regularly.
 */
#include "foundation/nq_easy_method.h"

#include <vector>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace millrace {

std::map<std::string, NQEasyMethod::DelayActiveTask>& NQEasyMethod::Tasks() {
  return Global<std::map<std::string, DelayActiveTask>>();
}

bool NQEasyMethod::RegTask(const std::string& key, float delay, Action activate,
                           Action deactivate) {
  // `deactivate` is copied into the entry, not moved, because it is called below.
  if (!Tasks().emplace(key, DelayActiveTask{delay, std::move(activate), deactivate}).second) {
    return false;
  }
  CallCopy(std::move(deactivate));
  return true;
}

void NQEasyMethod::UnregTask(const std::string& key) {
  // The entry leaves the table before its action runs, so that action may register the same key
  // again.
  if (const auto removed = Tasks().extract(key)) CallCopy(removed.mapped().deactivate);
}

void NQEasyMethod::DelaySetActive(const std::string& key, bool isActive, float delay) {
  const auto found = Tasks().find(key);
  if (found == Tasks().end()) return Log::Error("需要手动注册任务后才能使用");
  DelayActiveTask& task = found->second;
  task.isActive = isActive;
  if (isActive) {
    task.delay = delay;
    // Time already counted is kept, so repeating the request every frame does not postpone it. A
    // delay of zero fires here.
    task.FireIfDue();
  } else {
    task.elapsed = 0;
    CallCopy(task.deactivate);
  }
}

void NQEasyMethod::UpdateDelayActiveTask(float seconds) {
  // By key, because an action may register and unregister tasks.
  std::vector<std::string> keys;
  for (const auto& entry : Tasks()) keys.push_back(entry.first);
  for (const std::string& key : keys) {
    const auto found = Tasks().find(key);
    if (found == Tasks().end() || !found->second.isActive) continue;
    // With a delay of 0.5 and steps of 0.2 the count reaches 0.2, 0.4 and 0.6, and fires on the
    // third step.
    found->second.elapsed += seconds;
    found->second.FireIfDue();
  }
}

void NQEasyMethod::DelayActiveTask::FireIfDue() {
  if (elapsed < delay) return;
  // The state is reset before the call, so an action that requests its own key again starts a
  // fresh count.
  isActive = false;
  elapsed = 0;
  CallCopy(activate);
}

}  // namespace millrace
