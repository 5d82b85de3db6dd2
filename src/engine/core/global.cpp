#include "engine/core/global.h"

#include <vector>

namespace millrace {
namespace {

constinit std::vector<void (*)()> releases;

}  // namespace

void detail::OnReleaseGlobals(void (*release)()) { releases.push_back(release); }

void ReleaseGlobals() {
  // A destructor may bring another global back to life, so the list can grow meanwhile.
  while (!releases.empty()) {
    const auto release = releases.back();
    releases.pop_back();
    release();
  }
}

}  // namespace millrace
