#pragma once

#include <memory>

namespace millrace {

namespace detail {
void OnReleaseGlobals(void (*release)());
template <class T>
inline std::unique_ptr<T> global;
}  // namespace detail

// The one T of this run, made on first use. All state that outlives a call lives in such an object,
// never in a static variable, so that ReleaseGlobals leaves the process as it began.
template <class T>
T& Global() {
  if (!detail::global<T>) [[unlikely]] {
    detail::global<T> = std::make_unique<T>();
    detail::OnReleaseGlobals([] { detail::global<T>.reset(); });
  }
  return *detail::global<T>;
}

// Null unless the one T exists. For destructors, and for systems that cost nothing until used.
template <class T>
T* FindGlobal() {
  return detail::global<T>.get();
}

// Destroys every global, newest first.
void ReleaseGlobals();

}  // namespace millrace
