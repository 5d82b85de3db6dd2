#pragma once

#include "ui/framework/base_window.h"
#include "ui/framework/window_mgr.h"

namespace millrace {

// Base of the window class T, which also needs `const RegisterComponent<T>` in its .cpp file.
template <class T, class Base = BaseWindow>
class BaseWindowWrapper : public Base {
 public:
  // The one window of this class, made hidden on first use. Empty when it has no template.
  static Handle<T> Instance() {
    return dynamic_cast<T*>(WindowMgr::Instance().GetWindow(TypeName<T>()).Get());
  }
};

}  // namespace millrace
