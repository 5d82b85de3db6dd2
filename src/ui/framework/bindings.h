#pragma once

#include <vector>

#include "engine/ui/controls/pointer_target.h"
#include "foundation/messages/send.h"

namespace millrace {

// The taps and messages that a window or a panel listens to while it is open, so that one call
// undoes them all. Binding the same method again changes nothing.
class Bindings {
 public:
  // A null button is ignored.
  template <class T, class Method>
  void Click(PointerTarget* button, T* receiver, Method method) {
    if (!button) return;
    button->onClick.Add(receiver, method);
    undo_.push_back([button = Handle(button), handler = Delegate<>(receiver, method)] {
      if (button) button->onClick.Remove(handler);
    });
  }

  template <class T, class Method>
  void Message(SendType type, T* receiver, Method method) {
    Send::RegisterMsg(type, receiver, method);
    undo_.push_back(Guard(receiver, [=] { Send::UnregisterMsg(type, receiver, method); }));
  }
  template <class T, class Method>
  void Messages(std::initializer_list<SendType> types, T* receiver, Method method) {
    for (const SendType type : types) Message(type, receiver, method);
  }

  void Clear() {
    for (const Action& undo : std::exchange(undo_, {})) undo();
  }

 private:
  std::vector<Action> undo_;
};

}  // namespace millrace
