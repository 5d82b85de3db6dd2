#pragma once

#include <deque>
#include <memory>
#include <mutex>

#include "foundation/singletons/singleton_mono_behavior.h"

namespace millrace::Veltro {

// Carries the answers of outside services from whichever thread they come on to the main thread,
// where they run in the next frame, oldest first. Instance itself is for the main thread only.
class MainThreadDispatcher : public SingletonMonoBehavior<MainThreadDispatcher> {
 public:
  // Safe from any thread while the dispatcher lives.
  void Enqueue(Action action) { queue_->Push(std::move(action)); }

  // Wraps a callback for a service: the result may be called on any thread, even after the game has
  // ended, and `callback` then runs on the main thread with a copy of the arguments.
  template <class F>
  static auto Wrap(F callback) {
    return [queue = Instance().queue_, callback = std::move(callback)](auto... args) {
      queue->Push([callback, args...] { callback(args...); });
    };
  }

 private:
  class Queue {
   public:
    void Push(Action action);
    // Empty when nothing waits.
    Action Pop();

   private:
    std::mutex mutex_;
    std::deque<Action> actions_;
  };

  void Update() override;

  const std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace millrace::Veltro
