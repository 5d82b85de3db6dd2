#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/names.h"
#include "foundation/singletons/singleton.h"
#include "ui/framework/mask_item_view.h"

namespace millrace {

class BaseWindow;

// Makes each window from its template when it is first needed, and opens and closes it. Windows go
// by their class names. A window without a template is logged and skipped.
class WindowMgr : public Singleton<WindowMgr> {
 public:
  // Brings it to the front of its canvas; one that is open already stays as it is. Returns the
  // window, for the call that gives it its data.
  template <class T>
  Handle<T> OpenWindow() {
    return dynamic_cast<T*>(OpenWindow(TypeName<T>()).Get());
  }
  Handle<BaseWindow> OpenWindow(std::string_view name);

  template <class T>
  void CloseWindow() {
    CloseWindow(TypeName<T>());
  }
  void CloseWindow(std::string_view name);
  void CloseGroupWindow(int group);
  // Forgets every window and mask, and leaves their nodes as they are.
  void Clear();

  bool IsOpen(std::string_view name) const;
  // In the order in which they were opened.
  const std::vector<std::string>& OpenList() const { return openList_; }

  // Made hidden on first request.
  Handle<BaseWindow> GetWindow(std::string_view name);
  // A free mask, placed under the window.
  Handle<MaskItemView> GetMaskView(Node& window);

 private:
  static Handle<BaseWindow> InstantiateWin(std::string_view name);
  Handle<BaseWindow> RequireWindow(std::string_view name);

  std::map<std::string, Handle<BaseWindow>, std::less<>> allList_;
  std::vector<std::string> openList_;
  std::deque<MaskItemView> maskItemViewList_;
};

}  // namespace millrace
