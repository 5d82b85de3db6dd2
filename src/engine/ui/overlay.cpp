/*
 * Collects labels in one global list, which the painter draws after the canvases and BeginUiFrame
 * empties, so a label that should stay has to be asked for again each frame.
 */
#include "engine/ui/overlay.h"

#include "engine/core/global.h"
#include "engine/text/text_layout.h"

namespace millrace {

void Overlay::Label(Vec2 position, std::string text, const OverlayStyle& style) {
  Global<Overlay>().labels_.push_back({position, std::move(text), style});
}

Vec2 Overlay::Measure(std::string_view text, const OverlayStyle& style) {
  return LayOutText(text, {.size = style.size}, {}).extent;
}

const std::vector<Overlay::Entry>& Overlay::Labels() { return Global<Overlay>().labels_; }

void Overlay::Clear() { Global<Overlay>().labels_.clear(); }

}  // namespace millrace
