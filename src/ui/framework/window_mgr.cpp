/*
 * Keeps one window for each name and drives its opening and closing. A request goes through
 * RequireWindow to GetWindow, which returns the stored entry or has InstantiateWin clone the
 * template, inactive, onto the canvas that its WindowInfo names. openList_ holds the open names in
 * order, and the window itself does the rest in DoOpen and DoClose.
 */
#include "ui/framework/window_mgr.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/local_asset_mgr.h"
#include "ui/framework/base_window.h"
#include "ui/framework/ui_root_two_d.h"

namespace millrace {

Handle<BaseWindow> WindowMgr::OpenWindow(std::string_view name) {
  const Handle<BaseWindow> window = RequireWindow(name);
  if (!window || window->HasOpen()) return window;
  // The group is closed before this name joins openList_, so that the pass does not meet the new
  // window itself.
  if (const int group = window->Info().group; group != 0) CloseGroupWindow(group);
  openList_.emplace_back(name);
  window->GetNode().SetAsLastSibling();
  window->DoOpen();
  return window;
}

void WindowMgr::CloseWindow(std::string_view name) {
  const Handle<BaseWindow> window = RequireWindow(name);
  if (!window || !window->HasOpen()) return;
  // The name leaves the list before DoClose, so IsOpen already says false while the window closes.
  if (const auto entry = std::ranges::find(openList_, name); entry != openList_.end()) {
    openList_.erase(entry);
  }
  window->DoClose(true);
}

void WindowMgr::CloseGroupWindow(int group) {
  // Walks a copy, since a window that closes may come back through CloseWindow and erase its name
  // from openList_ during the loop.
  for (const std::string& name : std::vector(openList_)) {
    const Handle<BaseWindow> window = GetWindow(name);
    if (window && window->Info().group == group) window->CloseWindow();
  }
}

void WindowMgr::Clear() {
  allList_.clear();
  openList_.clear();
  maskItemViewList_.clear();
}

bool WindowMgr::IsOpen(std::string_view name) const {
  return std::ranges::find(openList_, name) != openList_.end();
}

Handle<BaseWindow> WindowMgr::GetWindow(std::string_view name) {
  // An entry that holds null counts as found, so a template that failed once is not tried again
  // until Clear.
  if (const auto found = allList_.find(name); found != allList_.end()) return found->second;
  // Entered first, so that a window which asks for itself as it wakes is not made again.
  Handle<BaseWindow>& entry = allList_[std::string(name)];
  // Entries of a std::map do not move, so the reference holds even if the waking window has others
  // made.
  return entry = InstantiateWin(name);
}

Handle<BaseWindow> WindowMgr::RequireWindow(std::string_view name) {
  const Handle<BaseWindow> window = GetWindow(name);
  if (!window) Log::Error("open window fail window is null {}", name);
  return window;
}

Handle<BaseWindow> WindowMgr::InstantiateWin(std::string_view name) {
  const Node* source = LocalAssetMgr::Instance().Load_UI(name);
  if (!source) {
    Log::Error("无法获得窗口{}资源！", name);
    return nullptr;
  }
  if (!source->Get<BaseWindow>()) {
    Log::Error("预制上没有挂对应的脚本:{}", name);
    return nullptr;
  }
  // It wakes on its canvas, where its controls already have their sizes.
  const Handle<WindowInfo> info = source->Get<WindowInfo>();
  Node& canvas = UIRootTwoD::Instance().CanvasOf(info ? info->windowType : WindowType::Normal);
  const Handle<Node> root = Node::Instantiate(source, &canvas);
  root->SetName("Win_" + std::string(name));
  root->SetActive(false);
  return root->Get<BaseWindow>();
}

Handle<MaskItemView> WindowMgr::GetMaskView(Node& window) {
  auto mask = std::ranges::find(maskItemViewList_, UIMaskState::None, &MaskItemView::State);
  if (mask == maskItemViewList_.end()) {
    const Handle<Node> item =
        Node::Instantiate(LocalAssetMgr::Instance().Load_UIPrefab("WindowMask"), window.Parent());
    if (!item) return nullptr;
    // A deque that grows at its end does not move its elements, so pointers handed out earlier
    // stay valid.
    mask = maskItemViewList_.emplace(maskItemViewList_.end(), *item);
  }
  mask->SetData(window);
  return &*mask;
}

}  // namespace millrace
