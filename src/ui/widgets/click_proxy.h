#pragma once

#include "engine/core/event.h"
#include "engine/physics/tap_receiver.h"
#include "engine/scene/node.h"

namespace millrace {

// Makes a world object with a collider tappable. It tells a tap from a drag of the camera and from
// a tap on a window in front of the object.
class ClickProxy : public TapReceiver {
 public:
  Handle<Node> ClickTrans() const { return clickTrans_; }
  // What the ray of the last press hit; kept only while OnConfirmedClick has a listener.
  Handle<Node> DownClickHitTrans() const { return downClickHitTrans_; }
  Vec3 ClickHitPosition() const { return clickHitPosition_; }

  void Describe(Fields& field) override;

  Event<> OnMouseDownAsButtonEvent;
  Event<> OnMouseHold;
  // Released within `offset` of the press.
  Event<> OnMouseUpAsButtonEvent;
  // Released, however far off, after a press whose ray hit this very object.
  Event<> OnConfirmedClick;

  bool ignoreUI = true;         // A pointer over the interface raises nothing.
  bool ignoreDragClick = true;  // Without it every release raises both of its events.
  float offset = 10;            // Pixels.

 private:
  void OnMouseDown() override;
  void OnMouseDrag() override { OnMouseHold(); }
  void OnMouseUp() override;
  bool IsBlockedByUI() const;

  bool pressedOnUI_ = false;
  Vec2 clickPos_{0};
  Handle<Node> clickTrans_;
  Handle<Node> downClickHitTrans_;
  Vec3 clickHitPosition_ = kZero;
};

}  // namespace millrace
