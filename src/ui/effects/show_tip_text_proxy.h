#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/scene/node.h"

namespace millrace {

class Animator;
class Text;

// One floating text of ShowTipMgr. It hands itself back when its animation is over.
class ShowTipTextProxy : public Component {
 public:
  void Play(Vec3 position, std::string text, float scale, Color color, float duration);

 private:
  void Awake() override;
  Task RecycleAfter(float seconds);

  Handle<Text> tmpText_;
  Handle<Animator> animator_;
  Color defaultTextColor_;
};

}  // namespace millrace
