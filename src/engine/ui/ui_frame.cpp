/*
 * Starts a frame by dropping old labels and fitting the canvases before the pointer is dispatched,
 * and ends it by arranging the layouts.
 */
#include "engine/ui/ui_frame.h"

#include "engine/core/roster.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/ui_pointer.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/overlay.h"

namespace millrace {

void BeginUiFrame() {
  Overlay::Clear();
  for (Canvas* canvas : Roster<Canvas>::Members()) canvas->FitToScreen();
  UiPointer::Dispatch();
}

void EndUiFrame() { LayoutGroup::ArrangeAll(); }

}  // namespace millrace
