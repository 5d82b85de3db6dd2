#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace millrace {

class Image;
class MissionInfo;
class Text;

// The row of one mission slot. A collected mission slides out to the right, and its successor in
// from the left.
class MissionView : public Tracked {
 public:
  explicit MissionView(Node& row);
  MissionView(const MissionView&) = delete;

  void SetData(MissionInfo& missionInfo);
  bool Shows(int slotIndex) const;
  // The next SetData slides it in again.
  void SlideOut(Action done);

  const Handle<Node> ItemGO;

 private:
  void Refresh(const MissionInfo& mission);
  Tween SlideTo(float x);
  void OnCompleteClick();

  Handle<MissionInfo> missionInfo_;
  Handle<Node> bg_;
  Handle<Image> imgIcon_;
  Handle<Text> txtDesc_;
  Handle<Image> imgFill_;
  Handle<Text> txtReward_;
  Handle<Node> imgBtnLock_;
  Handle<Node> btnComplete_;
  Tween tweener_;
  bool refreshX_ = false;
};

}  // namespace millrace
