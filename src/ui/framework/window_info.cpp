/*
 * Registers the component with the engine and gives the visitor each authored setting under the
 * same name as its member.
 */
#include "ui/framework/window_info.h"

#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<WindowInfo> kWindowInfo;

void WindowInfo::Describe(Fields& field) {
  field("windowType", windowType);
  field("openAnimType", openAnimType);
  field("closeAnimType", closeAnimType);
  field("animTime", animTime);
  field("closeOnEmpty", closeOnEmpty);
  field("mask", mask);
  field("defaultPos", defaultPos);
  field("openPos", openPos);
  field("group", group);
}

}  // namespace millrace
