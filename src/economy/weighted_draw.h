#pragma once

#include "foundation/tool_mgr.h"

namespace millrace {

// One of `candidates`, each as likely as its weight. The last one when all weights are 0, and null
// when there is none.
template <class T, class WeightOf>
T* DrawByWeight(const std::vector<T*>& candidates, WeightOf weightOf) {
  if (candidates.empty()) return nullptr;
  int total = 0;
  for (T* candidate : candidates) total += weightOf(*candidate);
  int remaining = ToolMgr::RangeWithMax(1, total);
  for (T* candidate : candidates) {
    remaining -= weightOf(*candidate);
    if (remaining <= 0) return candidate;
  }
  return candidates.back();
}

}  // namespace millrace
