#pragma once

#include <optional>
#include <span>
#include <vector>

#include "recycle/storage/factory_recycle_stored_wood_runtime_data.h"

namespace millrace {

// Stored logs by place, for emptying a platform from its side: the greatest world x comes first,
// then the greatest z, and a log without an object last. Rebuild it when logs have moved.
class FactoryRecycleModuleStoredWoodIndex {
 public:
  using Record = FactoryRecycleStoredWoodRuntimeData;

  int Count() const { return static_cast<int>(heap_.size()); }
  void Add(Record record);
  void Clear() { heap_.clear(); }
  void Rebuild(std::span<const Record> records);
  // Null when empty.
  const Record* PeekRightmost() const { return heap_.empty() ? nullptr : &heap_.front(); }
  std::optional<Record> PopRightmost();

 private:
  std::vector<Record> heap_;
};

}  // namespace millrace
