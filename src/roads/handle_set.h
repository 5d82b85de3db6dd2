#pragma once

// A short list of handles used as a set that keeps its order.

#include <algorithm>
#include <vector>

#include "engine/core/handle.h"

namespace millrace {

template <class T>
bool Contains(const std::vector<Handle<T>>& set, const std::type_identity_t<T>* member) {
  return member && std::ranges::find(set, member, &Handle<T>::Get) != set.end();
}

// False, and nothing changes, for null or a member that is already there.
template <class T>
bool AddOnce(std::vector<Handle<T>>& set, std::type_identity_t<T>* member) {
  if (!member || Contains(set, member)) return false;
  set.emplace_back(member);
  return true;
}

}  // namespace millrace
