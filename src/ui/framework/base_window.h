#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "ui/framework/bindings.h"
#include "ui/framework/window_info.h"

namespace millrace {

class CanvasGroup;
class MaskItemView;

// Base of every window: the component on the root of the template "ui/Win_<class name>". A window
// is made once and kept; WindowMgr opens and closes it.
//
//   opening:  OnPreOpen, InitMsg, (animation), OnOpen
//   closing:  ClearMsg, OnPreClose, (animation), OnClose
//
// Closing it while it opens skips OnOpen, and opening it while it closes skips OnClose.
class BaseWindow : public Component {
 public:
  // From the start of opening to the start of closing.
  bool HasOpen() const { return hasOpen_; }
  // From the end of its opening animation to the start of closing.
  bool IsFullyOpen() const { return hasOpen_ && !tweener_.IsActive(); }
  const WindowInfo& Info() const { return *windowInfo_; }

  virtual void CloseWindow();

 protected:
  // Looks up its controls, once.
  virtual void InitCtrl() {}
  virtual void OnPreOpen() {}
  virtual void OnOpen() {}
  virtual void OnPreClose() {}
  // Hides the window, so an override calls it.
  virtual void OnClose();
  // What InitMsg puts in `bindings` is undone on closing; ClearMsg is for anything else.
  virtual void InitMsg() {}
  virtual void ClearMsg() {}

  Bindings bindings;

 private:
  friend class WindowMgr;

  void Awake() final;
  void DoOpen();
  // Without `needPlay` it is gone at once.
  void DoClose(bool needPlay);
  void AddClose();
  void ResetWindow();
  void PlayOpenAnim();
  void PlayCloseAnim();
  // Tweens to the pose of the open or the closed window, then calls `done`.
  void Animate(OpenAnimType type, bool toOpen, void (BaseWindow::*done)());
  void AddMask();
  void ReleaseMask();

  Handle<WindowInfo> windowInfo_;
  Handle<CanvasGroup> canvasGroup_;
  Handle<MaskItemView> mask_;
  Tween tweener_;
  bool hasOpen_ = false;
};

}  // namespace millrace
