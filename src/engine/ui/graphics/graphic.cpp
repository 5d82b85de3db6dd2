/*
 * Finds a graphic's RectTransform on first use and caches it.
 */
#include "engine/ui/graphics/graphic.h"

namespace millrace {

RectTransform& Graphic::GetRect() const {
  if (!rect_) rect_ = &RectTransform::Of(GetNode());
  return *rect_;
}

}  // namespace millrace
