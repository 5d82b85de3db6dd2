#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace millrace {

using Action = std::function<void()>;

// Calls a copy of a stored callback, if there is one, so that the callback may replace or destroy
// its own holder.
template <class... Params, class... Args>
void CallCopy(std::function<void(Params...)> callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

// A callback that knows its receiver: it does nothing once the receiver is gone, and two delegates
// of the same object and method are equal.
template <class... Args>
class Delegate {
 public:
  // The method takes either all of the arguments or none.
  template <class T, class Method>
  requires std::is_member_function_pointer_v<Method> Delegate(T* object, Method method)
      : owner_(object), call_([object, method]([[maybe_unused]] Args... args) {
          if constexpr (std::is_invocable_v<Method, T*, Args...>) {
            (object->*method)(args...);
          } else {
            (object->*method)();
          }
        }) {
    static_assert(sizeof method <= sizeof method_);
    std::memcpy(method_.data(), &method, sizeof method);
  }
  // A lambda that lives as long as `owner`, or for ever when that is null. It equals nothing.
  Delegate(const Tracked* owner, std::function<void(Args...)> call)
      : owner_(owner), call_(std::move(call)) {}

  void operator()(Args... args) const {
    if (!Expired() && call_) call_(args...);
  }
  bool operator==(const Delegate& other) const {
    return method_ != MethodBytes{} && method_ == other.method_ && Owner() == other.Owner();
  }
  const Tracked* Owner() const { return owner_; }
  bool Expired() const { return owner_.Expired(); }

 private:
  using MethodBytes = std::array<std::byte, 2 * sizeof(void*)>;

  Handle<const Tracked> owner_;
  MethodBytes method_{};
  std::function<void(Args...)> call_;
};

// A list of delegates, called in the order added. A call works on the list as it was when the call
// began, so handlers may subscribe, unsubscribe or destroy the event; it allocates nothing.
template <class... Args>
class Event {
 public:
  using Handler = Delegate<Args...>;

  // Adding the same object and method again changes nothing.
  void Add(Handler handler) {
    if (!Contains(handler)) Append(std::move(handler));
  }
  template <class T, class F>
  void Add(T object, F callback) {
    Add(Handler(object, std::move(callback)));
  }
  // Adds even a handler that is already there, which is then called twice.
  void Append(Handler handler) { Edit().push_back(std::move(handler)); }

  // Removes the last equal handler; none is fine.
  void Remove(const Handler& handler) {
    auto& list = Edit();
    const auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last != list.rend()) list.erase(std::next(last).base());
  }
  template <class T, class Method>
  void Remove(T* object, Method method) {
    Remove(Handler(object, method));
  }
  void RemoveAllOf(const Tracked* owner) {
    std::erase_if(Edit(), [owner](const Handler& handler) { return handler.Owner() == owner; });
  }
  void Clear() { handlers_.reset(); }

  bool Contains(const Handler& handler) const {
    return handlers_ &&
           std::find(handlers_->begin(), handlers_->end(), handler) != handlers_->end();
  }
  bool Empty() const { return !handlers_ || handlers_->empty(); }

  // A handler that throws ends the delivery, and the exception reaches the caller.
  void operator()(Args... args) const {
    if (const auto handlers = handlers_) {
      for (const Handler& handler : *handlers) handler(args...);
    }
  }

 private:
  std::vector<Handler>& Edit() {
    if (!handlers_) {
      handlers_ = std::make_shared<std::vector<Handler>>();
    } else if (handlers_.use_count() > 1) {
      handlers_ = std::make_shared<std::vector<Handler>>(*handlers_);
    }
    std::erase_if(*handlers_, [](const Handler& handler) { return handler.Expired(); });
    return *handlers_;
  }

  std::shared_ptr<std::vector<Handler>> handlers_;
};

}  // namespace millrace
