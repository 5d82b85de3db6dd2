#pragma once

#include "engine/scene/node.h"

namespace millrace {

class AchievementData;
class Image;
class PointerTarget;
class Text;

// The cell of one achievement. As the list scrolls it is bound to others.
class AchievementView : public Component {
 public:
  void SetData(AchievementData& data);

 private:
  void Awake() override;
  void ShowGoal(const AchievementData& data);
  void OnCompleteClick();

  Handle<AchievementData> data_;
  Handle<Image> imgIcon_;
  Handle<Text> txtReward_;
  Handle<Text> txtDesc_;
  Handle<Text> txtFill_;
  Handle<Image> imgFill_;
  Handle<Node> imgComplete_;
  Handle<PointerTarget> btnComplete_;
  Handle<Node> unActive_;
};

}  // namespace millrace
