#pragma once

#include "engine/core/global.h"
#include "engine/core/handle.h"

namespace millrace {

// Base of a manager: one object, made on first use, which may be before its Init. Constructors
// therefore stay trivial.
template <class T>
class Singleton : public Tracked {
 public:
  static T& Instance() { return Global<T>(); }

  Singleton(const Singleton&) = delete;

 protected:
  Singleton() = default;
};

}  // namespace millrace
