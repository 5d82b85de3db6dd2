/*
 * Counts an ad screen down and reports once how it ended. Show spawns the node, fills in the times
 * and the callback, and refreshes at once, which needs the handles Awake binds. Update then runs
 * the clock until it or the skip button leads to Close.
 */
#include "platform/standins/ad_placeholder.h"

#include "engine/core/frame_time.h"
#include "engine/resources/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace millrace::Veltro {

const RegisterComponent<AdPlaceholder> kAdPlaceholder;

Handle<AdPlaceholder> AdPlaceholder::Show(float seconds, bool pays, Done done) {
  const Handle<Node> node = Spawn("SDKBundle/AdPlaceholder");
  node->Require("Card/Reward")->SetActive(pays);
  const auto placeholder = node->Require<AdPlaceholder>();
  placeholder->duration_ = seconds;
  placeholder->remaining_ = seconds;
  placeholder->done_ = std::move(done);
  placeholder->Refresh();
  return placeholder;
}

void AdPlaceholder::Awake() {
  countdown_ = GetNode().Require<Text>("Card/Screen/Countdown/Text");
  bar_ = GetNode().Require<Image>("Card/Bar/fill");
  GetNode().Require<Button>("Card/btnSkip")->onClick.Add(this, &AdPlaceholder::Skip);
}

void AdPlaceholder::Update() {
  remaining_ -= FrameTime::UnscaledDelta();
  if (remaining_ <= 0) return Close(true);
  Refresh();
}

void AdPlaceholder::Refresh() {
  // Rounding up keeps the last second at 1, not 0: with 2.3 of 3 seconds left it shows 3 and the
  // bar is about 0.23 full.
  countdown_->SetText(std::to_string(static_cast<int>(std::ceil(remaining_))));
  bar_->SetFillAmount(1 - remaining_ / duration_);
}

void AdPlaceholder::Close(bool watched) {
  GetNode().Destroy();
  CallCopy(std::exchange(done_, {}), watched);
}

}  // namespace millrace::Veltro
