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
  void SetText(std::string text);

  // An amount that further gains of its source may add to, for a while after it was shown.
  void StartGathering(const void* source, double gain);
  bool IsGathering(const void* source, float seconds) const;
  // Returns the sum.
  double Gather(double gain) { return gain_ += gain; }

 private:
  void Awake() override;
  Task RecycleAfter(float seconds);

  Handle<Text> tmpText_;
  Handle<Animator> animator_;
  Color defaultTextColor_;
  const void* source_ = nullptr;
  double gain_ = 0;
  double shownAt_ = 0;
};

}  // namespace millrace
