/*
 * Compares the z of each owned child with that of the end node in every late update, and leaves
 * them alone without that node.
 */
#include "recycle/storage/platform_deck.h"

#include "engine/resources/fields.h"
#include "foundation/nq_tools.h"

namespace millrace {

const RegisterComponent<PlatformDeck> kPlatformDeck;

void PlatformDeck::Describe(Fields& field) { field("end", end); }

void PlatformDeck::LateUpdate() {
  if (!end_) return;
  for (const auto& length : GetNode().OwnedChildren()) {
    NQTools::SetExpandActive(length.get(), length->Position().z < end_->Position().z);
  }
}

}  // namespace millrace
