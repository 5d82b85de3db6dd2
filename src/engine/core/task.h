#pragma once

// Frame-stepped tasks. A task is a coroutine that returns Task:
//
//   Task Door::OpenSlowly() {
//     co_await Seconds(0.5f);
//     while (!IsOpen()) co_await NextFrame();
//   }
//   opening_ = StartTask(OpenSlowly());
//
// A task that is a method of a Tracked object ends by itself when that object is gone. Take
// parameters by value, and never write a task as a lambda: its captures would die at the first
// wait.

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/event.h"
#include "engine/core/handle.h"

namespace millrace {

// What a task can wait for. Every wait lasts at least until the next frame.
class Wait {
 public:
  constexpr Wait(float seconds, bool unscaled) : seconds(seconds), unscaled(unscaled) {}

  float seconds;
  bool unscaled;
};

constexpr Wait NextFrame() { return {0, true}; }
constexpr Wait Seconds(float seconds) { return {seconds, false}; }
constexpr Wait UnscaledSeconds(float seconds) { return {seconds, true}; }

class [[nodiscard]] Task {
 public:
  struct promise_type {
    promise_type() = default;
    template <class Self, class... Args>
    requires std::derived_from<std::remove_cvref_t<Self>, Tracked> promise_type(Self& self,
                                                                                Args&...)
        : owner(&self) {}

    Task get_return_object() { return Task(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(Wait next) {
      wait = next;
      return {};
    }
    // Runs another task to its end as a part of this one. It has to be named first
    // (`Task load = Load(); co_await load;`), because g++ 12 destroys lambda and aggregate
    // temporaries inside a co_await expression twice.
    std::suspend_always await_transform(Task& task) {
      inner = task.coroutine_;
      return {};
    }

    Handle<const Tracked> owner;
    Wait wait = NextFrame();
    std::coroutine_handle<promise_type> inner;
    std::exception_ptr error;
  };
  using Coroutine = std::coroutine_handle<promise_type>;

  Task(Task&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  ~Task() {
    if (coroutine_) coroutine_.destroy();
  }

 private:
  friend class RunningTask;
  explicit Task(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

class RunningTask;

// Refers to a started task. An empty handle, or one whose task has ended, is safe to use.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(Handle<RunningTask> task) : task_(task) {}

  bool IsRunning() const;
  // Also from inside the task itself, which then ends at its next wait.
  void Stop();

 private:
  Handle<RunningTask> task_;
};

// Runs the task up to its first wait before returning. A throw ends the task and is logged. With an
// `owner`, it also ends when that is gone or StopTasksOf is called for it.
TaskHandle StartTask(Task task, const Tracked* owner = nullptr);
void StopTasksOf(const Tracked* owner);

// Calls `action` after `seconds` of scaled time, in the next frame at the earliest, unless `owner`
// is gone by then.
TaskHandle CallAfter(float seconds, const Tracked* owner, Action action);

// Resumes every task whose wait is over, oldest first.
void StepTasks();
void StopAllTasks();

}  // namespace millrace
