#include "devtools/diagnostics/fps_display.h"

#include "engine/core/format.h"
#include "engine/core/frame_time.h"
#include "engine/core/host.h"
#include "engine/resources/fields.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/overlay.h"

namespace millrace {
namespace {

float ToTwoDecimals(float value) { return static_cast<float>(RoundToEven(value * 100.0) / 100); }

}  // namespace

const RegisterComponent<FPSDisplay> kFPSDisplay;

void FPSDisplay::Describe(Fields& field) {
  field("size", size);
  field("position", position);
  field("alignment", alignment);
  field("colour", colour);
  field("updateInterval", updateInterval);
  field("textMesh", textMesh);
}

void FPSDisplay::Awake() {
  if (!textMesh.empty()) label_ = GetNode().Require<Text>(textMesh);
}

std::string FPSDisplay::GetFPSText() const {
  return Format("FPS: {0:.00} ({1:.00} ms)", fps_, frameMS_);
}

float FPSDisplay::GetIntervalFPS() const {
  if (elapsedIntervalTime_ <= 0) return 0;
  return static_cast<float>(intervalFrameCount_) / elapsedIntervalTime_;
}

float FPSDisplay::GetIntervalFrameMS() const {
  if (intervalFrameCount_ == 0) return 0;
  return elapsedIntervalTime_ * 1000 / static_cast<float>(intervalFrameCount_);
}

void FPSDisplay::Update() {
  Measure();
  if (label_) return label_->SetText(GetFPSText());
  DrawLabel();
}

void FPSDisplay::Measure() {
  ++intervalFrameCount_;
  elapsedIntervalTime_ += FrameTime::UnscaledDelta();
  if (elapsedIntervalTime_ < updateInterval) return;
  fps_ = ToTwoDecimals(GetIntervalFPS());
  frameMS_ = ToTwoDecimals(GetIntervalFrameMS());
  intervalFrameCount_ = 0;
  elapsedIntervalTime_ = 0;
}

void FPSDisplay::DrawLabel() const {
  const OverlayStyle style{.size = static_cast<float>(size), .bold = true, .color = colour};
  const std::string text = GetFPSText();
  Vec2 corner = position;
  if (alignment == Alignment::Right) {
    corner.x = Host::Get().screenSize.x - position.x - Overlay::Measure(text, style).x;
  }
  Overlay::Label(corner, text, style);
}

}  // namespace millrace
