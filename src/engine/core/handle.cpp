/*
 * Hands out slots of the generation table to tracked objects and reuses those of dead ones.
 */
#include "engine/core/handle.h"

#include <string>
#include <string_view>

namespace millrace {
namespace {

// Never destroyed: tracked objects may still die while the process exits.
template <class T>
union Immortal {
  constexpr Immortal() : value() {}
  ~Immortal() {}
  T value;
};

constinit Immortal<std::vector<std::uint32_t>> generations;
constinit Immortal<std::vector<std::uint32_t>> freeSlots;

}  // namespace

constinit std::vector<std::uint32_t>& Tracked::generations_ = generations.value;

Tracked::Tracked() {
  if (freeSlots.value.empty()) {
    slot_ = static_cast<std::uint32_t>(generations_.size());
    // Starting at 1 keeps the InstanceId of slot 0 from being 0.
    generations_.push_back(1);
  } else {
    slot_ = freeSlots.value.back();
    freeSlots.value.pop_back();
  }
}

Tracked::~Tracked() {
  // The slot goes back with a new generation, so old handles do not match its next user.
  ExpireHandles();
  freeSlots.value.push_back(slot_);
}

void ThrowEmptyHandle(const char* where) {
  std::string_view type = where;
  // Keeps what stands between "T = " and the last ']' of the function's signature.
  type.remove_prefix(type.find("T = ") + 4);
  throw EmptyHandleError("used an empty handle to a " +
                         std::string(type.substr(0, type.rfind(']'))));
}

}  // namespace millrace
