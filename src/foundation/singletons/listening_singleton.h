#pragma once

#include "foundation/messages/send.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

// Base of a manager whose Init makes it listen to the bus.
template <class T>
class ListeningSingleton : public Singleton<T> {
 public:
  // It hears no more messages, and keeps its state.
  void Clear() { ClearMsg(); }
  void ClearMsg() { Send::UnregisterAll(this); }
};

}  // namespace millrace
