#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace millrace {

// Base of everything that a Handle can point at. Each object takes a slot in one table; the slot's
// generation moves on when the object dies, which empties every handle to it at once.
// Main thread only.
class Tracked {
 public:
  Tracked();
  // A copy is a new object: handles to the source do not follow it.
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked();

  // Never shared with another object, living or dead: a safe key for maps and sets.
  std::uint64_t InstanceId() const { return std::uint64_t{generations_[slot_]} << 32 | slot_; }

 protected:
  // Empties every handle made so far. For pooled objects that start a new life.
  void ExpireHandles() { ++generations_[slot_]; }

 private:
  template <class T>
  friend class Handle;

  static std::vector<std::uint32_t>& generations_;
  std::uint32_t slot_;
};

// Thrown by a dereference of an empty handle. The frame logs it and goes on with the next callback.
class EmptyHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

[[noreturn]] void ThrowEmptyHandle(const char* where);

// A pointer that does not own its target and reads as null once the target is gone. It converts to
// and from T*, so it is tested and compared like one.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : target_(target) {
    if (!target) return;
    slot_ = static_cast<const Tracked*>(target)->slot_;
    generation_ = Tracked::generations_[slot_];
  }
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}

  T* Get() const {
    return target_ && Tracked::generations_[slot_] == generation_ ? target_ : nullptr;
  }
  operator T*() const { return Get(); }
  T* operator->() const {
    T* target = Get();
    if (!target) ThrowEmptyHandle(__PRETTY_FUNCTION__);
    return target;
  }
  T& operator*() const { return *operator->(); }

  // True when it had a target that is now gone, as opposed to never having had one.
  bool Expired() const { return target_ && !Get(); }

 private:
  T* target_ = nullptr;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

// Wraps a callback so that it does nothing once `owner` is gone, which makes it safe to capture
// `this` in a callback that may outlive it:  ad.Show(Guard(this, [this] { Pay(); }));
template <class F>
auto Guard(const Tracked* owner, F callback) {
  return [owner = Handle<const Tracked>(owner), callback = std::move(callback)](auto&&... args) {
    if (owner) callback(std::forward<decltype(args)>(args)...);
  };
}

}  // namespace millrace
