/*
 * Writes preset fields into a component of another node when the button on its own node is
 * clicked. Describe binds the settings, and Start hooks Apply to the click.
 */
#include "devtools/stage/field_button.h"

#include "engine/core/log.h"
#include "engine/resources/fields.h"
#include "engine/ui/controls/pointer_target.h"

namespace millrace {

const RegisterComponent<FieldButton> kFieldButton;

void FieldButton::Describe(Fields& field) {
  field("target", target);
  field("component", component);
  field("set", set);
}

void FieldButton::Start() {
  if (const auto button = GetNode().Require<PointerTarget>()) {
    button->onClick.Add(this, &FieldButton::Apply);
  }
}

void FieldButton::Apply() {
  // Looked up at each click, so the path may lead to a node that is created after Start.
  const Handle<Node> node = GetNode().Require(target);
  if (!node) return;
  for (const auto& candidate : node->Components()) {
    // Only the first component of that type is set.
    if (candidate->Type().name == component) return Fields::ReadInto(set, *candidate);
  }
  Log::Error("'{}' has no {}", node->Path(), component);
}

}  // namespace millrace
