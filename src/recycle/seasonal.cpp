/*
 * Switches a node on or off in Awake, by comparing its `snow` flag with the tags above it.
 */
#include "recycle/seasonal.h"

#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

bool IsWinterAt(const Node* node) {
  // Climbs to the root, where the null parent ends the search as not winter.
  return node && (node->Tag() == "Snow" || IsWinterAt(node->Parent()));
}

}  // namespace

const RegisterComponent<Seasonal> kSeasonal;

void Seasonal::Describe(Fields& field) { field("snow", snow); }

void Seasonal::Awake() { GetNode().SetActive(IsWinterAt(&GetNode()) == snow); }

}  // namespace millrace
