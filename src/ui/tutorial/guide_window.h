#pragma once

#include <string_view>

#include "ui/framework/base_window_wrapper.h"
#include "ui/tutorial/tutorial_status.h"

namespace millrace {

class RectTransform;

// The tutorials' overlay. It dims and blocks the screen but for a hole, with a pointing finger,
// over the one thing to tap. The hole stays on its target when the camera moves or the screen
// changes size, and the camera comes back to a target that leaves the view. While a dialog covers
// the target the overlay steps aside, or neither could be left.
class GuideWindow : public BaseWindowWrapper<GuideWindow> {
 public:
  // Stages a step of the opening tutorial, or ends it at once when there is nothing left to do.
  void SetData(TutorialStatus step);
  // Points at an object of the world.
  void SetSideTutorialTarget(Node* target, Vec2 maskSize);
  // A text above the hole.
  void SetTipsDesc(std::string_view key);

 private:
  void InitCtrl() override;
  void OnPreOpen() override;
  void OnClose() override;
  void LateUpdate() override;

  void BuildHouse();
  void GuideToWorker();
  void GuideToTruck();
  // The target is an object of the world or a control. Without one the hole stays where it was.
  void PointAt(Node* target, Vec2 maskSize);
  // Leaves the whole screen undimmed, with nothing to point at.
  void Watch();
  void SetMask(Node* target, Vec2 maskSize);
  void SetClickGO(bool show);
  void FollowTarget();
  void BringTargetIntoView() const;

  Handle<Node> overlay_;
  Handle<RectTransform> maskRectTrans_;
  Handle<Node> click2GO_;
  Handle<Node> tipGO_;
  Handle<Node> target_;
  TaskHandle delayedStep_;
};

}  // namespace millrace
