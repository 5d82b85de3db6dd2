/*
 * Holds shared pointers in a global list until RunDeferredDeletes drops them; an object still
 * owned elsewhere lives on.
 */
#include "engine/core/delete_later.h"

#include <utility>
#include <vector>

#include "engine/core/global.h"

namespace millrace {
namespace {

struct Graveyard {
  std::vector<std::shared_ptr<void>> objects;
};

}  // namespace

void DeleteLater(std::shared_ptr<void> object) {
  Global<Graveyard>().objects.push_back(std::move(object));
}

// Each round takes the list out first, so destructors add to a fresh one.
void RunDeferredDeletes() {
  // Their destructors may defer more.
  auto& objects = Global<Graveyard>().objects;
  while (!objects.empty()) std::exchange(objects, {});
}

}  // namespace millrace
