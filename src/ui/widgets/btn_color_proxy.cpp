/*
 * Keeps the last usable-or-locked state and paints it onto the node's image, so RefreshColor can
 * repaint after a colour field changes without being told the state again.
 */
#include "ui/widgets/btn_color_proxy.h"

#include "engine/resources/fields.h"
#include "engine/ui/graphics/image.h"

namespace millrace {

const RegisterComponent<BtnColorProxy> kBtnColorProxy;

void BtnColorProxy::Describe(Fields& field) {
  field("colorUse", colorUse);
  field("colorUseshadow", colorUseshadow);
  field("colorLock", colorLock);
  field("colorLockShadow", colorLockShadow);
}

void BtnColorProxy::SetColor(bool canClick) {
  isCanClick = canClick;
  RefreshColor();
}

void BtnColorProxy::RefreshColor() {
  const Handle<Image> image = GetNode().Get<Image>();
  // Without an image nothing is painted, though the state is kept.
  if (!image) return;
  image->color = isCanClick ? colorUse : colorLock;
  image->shadowColor = isCanClick ? colorUseshadow : colorLockShadow;
}

}  // namespace millrace
