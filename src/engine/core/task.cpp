/*
 * Runs coroutines as tasks on the frame clock. StartTask runs a task at once up to its first wait,
 * and StepTasks resumes those that are due. Stopping only marks a task; its coroutine is destroyed
 * later, in DropFinished.
 */
#include "engine/core/task.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/frame_time.h"
#include "engine/core/global.h"
#include "engine/core/log.h"

namespace millrace {

// A started task, with the tasks it is waiting on stacked above it.
class RunningTask : public Tracked {
 public:
  RunningTask(Task task, const Tracked* owner)
      : task_(std::move(task)), stack_{task_.coroutine_}, owner_(owner) {}

  const Tracked* Owner() const { return owner_; }
  void Stop() { stopped_ = true; }

  // One expired owner anywhere in the stack ends the whole task, not just that step.
  bool IsOver() const {
    const auto orphaned = [](Task::Coroutine step) { return step.promise().owner.Expired(); };
    return stopped_ || owner_.Expired() || std::ranges::any_of(stack_, orphaned);
  }

  bool IsDue() const {
    // The count check holds even a wait of 0 seconds until a later frame, so a task started during
    // StepTasks is not resumed twice in it.
    return FrameTime::Count() > waitingSince_ &&
           (unscaled_ ? FrameTime::UnscaledNow() : FrameTime::Now()) >= dueAt_;
  }

  // Runs up to the next wait.
  void Resume() {
    if (!CatchAndLog("task", [this] { RunUntilWait(); })) Stop();
  }

 private:
  void RunUntilWait() {
    // Checked again after every step, because the step may have stopped this task or destroyed an
    // owner.
    while (!IsOver()) {
      const Task::Coroutine top = stack_.back();
      if (!top.done()) top.resume();
      auto& promise = top.promise();
      // An error in an inner task ends the whole stack through Resume; the outer coroutines are
      // not resumed.
      if (promise.error) std::rethrow_exception(promise.error);
      if (top.done()) {
        stack_.pop_back();
        stopped_ |= stack_.empty();
      } else if (promise.inner) {
        // Taking `inner` out keeps it from being pushed again at the outer task's next wait.
        stack_.push_back(std::exchange(promise.inner, {}));
      } else {
        return BeginWait(promise.wait);
      }
    }
  }

  void BeginWait(Wait wait) {
    waitingSince_ = FrameTime::Count();
    unscaled_ = wait.unscaled;
    dueAt_ = (unscaled_ ? FrameTime::UnscaledNow() : FrameTime::Now()) + wait.seconds;
  }

  // Declared before stack_, whose first entry is read from it.
  Task task_;
  std::vector<Task::Coroutine> stack_;
  Handle<const Tracked> owner_;
  std::int64_t waitingSince_ = 0;
  double dueAt_ = 0;
  bool unscaled_ = false;
  bool stopped_ = false;
};

namespace {

using Tasks = std::vector<std::unique_ptr<RunningTask>>;

// Moves them out first, because the locals of a task may start or stop others as they die.
void DropFinished(Tasks& tasks) {
  Tasks finished;
  for (auto& task : tasks) {
    if (task->IsOver()) finished.push_back(std::move(task));
  }
  // Only the moved-out entries are null. `finished` dies after this, when the list is whole again.
  std::erase(tasks, nullptr);
}

Task Delayed(float seconds, Action action) {
  co_await Seconds(seconds);
  if (action) action();
}

}  // namespace

bool TaskHandle::IsRunning() const { return task_ && !task_->IsOver(); }

void TaskHandle::Stop() {
  if (task_) task_->Stop();
}

TaskHandle StartTask(Task task, const Tracked* owner) {
  RunningTask* running =
      Global<Tasks>().emplace_back(std::make_unique<RunningTask>(std::move(task), owner)).get();
  running->Resume();
  return TaskHandle(running);
}

void StopTasksOf(const Tracked* owner) {
  for (const auto& task : Global<Tasks>()) {
    if (owner && task->Owner() == owner) task->Stop();
  }
}

TaskHandle CallAfter(float seconds, const Tracked* owner, Action action) {
  return StartTask(Delayed(seconds, std::move(action)), owner);
}

void StepTasks() {
  Tasks& tasks = Global<Tasks>();
  // By index and with a fresh size, because a resumed task may start others and make the vector
  // reallocate.
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    if (tasks[i]->IsDue()) tasks[i]->Resume();
  }
  DropFinished(tasks);
}

void StopAllTasks() {
  for (const auto& task : Global<Tasks>()) task->Stop();
  DropFinished(Global<Tasks>());
}

}  // namespace millrace
