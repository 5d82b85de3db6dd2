#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace millrace {

class Text;

// Shows the frame rate and the frame time, averaged over an interval: in a label of the interface
// when it is given one, or else in a top corner of the screen.
class FPSDisplay : public Component {
 public:
  enum class Alignment { Left, Right };
  BOOST_DESCRIBE_NESTED_ENUM(Alignment, Left, Right)

  // Of the last finished interval, to two decimals.
  float Fps() const { return fps_; }
  float FrameMS() const { return frameMS_; }
  std::string GetFPSText() const;
  // Of the running interval; 0 while that is empty.
  float GetIntervalFPS() const;
  float GetIntervalFrameMS() const;

  void Describe(Fields& field) override;

  int size = 16;
  Vec2 position{16, 16};  // Pixels from its side of the screen and from the top.
  Alignment alignment = Alignment::Left;
  Color colour{0, 1, 0, 1};
  float updateInterval = 0.5f;
  std::string textMesh;  // The path of a Text; may be empty.

 private:
  void Awake() override;
  void Update() override;

  void Measure();
  void DrawLabel() const;

  Handle<Text> label_;
  float fps_ = 0;
  float frameMS_ = 0;
  float elapsedIntervalTime_ = 0;
  int intervalFrameCount_ = 0;
};

}  // namespace millrace
