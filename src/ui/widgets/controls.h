#pragma once

// What windows do to their controls all the time. A control that the template lacks is null, was
// logged when it was looked up, and is ignored here.

#include <string>

#include "engine/ui/graphics/text.h"

namespace millrace {

// Shows or hides the control's whole node.
inline void SetShown(const Component* control, bool shown) {
  if (control && control->GetNode().ActiveSelf() != shown) control->GetNode().SetActive(shown);
}

// For amounts and other texts that are not language keys.
inline void SetLabel(Text* label, std::string text) {
  if (label) label->SetText(std::move(text));
}

}  // namespace millrace
