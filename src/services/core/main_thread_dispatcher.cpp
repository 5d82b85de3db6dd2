#include "services/core/main_thread_dispatcher.h"

namespace millrace::Veltro {

void MainThreadDispatcher::Queue::Push(Action action) {
  if (!action) return;
  const std::lock_guard lock(mutex_);
  actions_.push_back(std::move(action));
}

Action MainThreadDispatcher::Queue::Pop() {
  const std::lock_guard lock(mutex_);
  if (actions_.empty()) return {};
  Action oldest = std::move(actions_.front());
  actions_.pop_front();
  return oldest;
}

// An action runs outside the lock, so it may enqueue another. One that throws leaves the rest for
// the next frame.
void MainThreadDispatcher::Update() {
  while (const Action action = queue_->Pop()) action();
}

}  // namespace millrace::Veltro
