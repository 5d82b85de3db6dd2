#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "foundation/singletons/singleton.h"

namespace millrace {

class ShowTipTextProxy;

// Texts that rise and fade in the world, such as the amount that a machine has just earned.
class ShowTipMgr : public Singleton<ShowTipMgr> {
 public:
  static constexpr float DEFAULT_DURATION = 1;
  // Stands for the colour that the template has.
  static constexpr Color kTemplateColor{0, 0, 0, 0};

  // Nothing is shown for a point far off the screen. `duration` counts only when the template has
  // no animation.
  Handle<ShowTipTextProxy> ShowText(Vec3 position, std::string text, float scale = 1,
                                    Color color = kTemplateColor,
                                    float duration = DEFAULT_DURATION);
  // "+12K", with the boost that multiplies it, if one does. While the last amount of the same
  // source is still popping up, the gain adds to that text instead: a busy machine shows one
  // growing sum every so often rather than a heap of small ones. No source, no sums.
  void ShowGain(Vec3 position, double gain, const void* source = nullptr);
  void ShowNumber(Vec3 position, int number, float duration = DEFAULT_DURATION);
  void ShowNumberWithSign(Vec3 position, int number, float duration = DEFAULT_DURATION);

  void RecycleText(ShowTipTextProxy* text);
  void ClearAllTexts();

 private:
  // How long an amount goes on taking the gains of its source.
  static constexpr float GATHER_TIME = 0.4f;

  std::vector<Handle<ShowTipTextProxy>> activeTexts_;
};

}  // namespace millrace
