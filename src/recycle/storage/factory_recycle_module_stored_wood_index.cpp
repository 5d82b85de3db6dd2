/*
 * Keeps the records in a max-heap ordered by Rank, so the front is the next one out. Adding,
 * rebuilding and popping must share this order. Places with x and z of (2, 1), (2, 3) and (1, 9)
 * come out as (2, 3), (2, 1), (1, 9).
 */
#include "recycle/storage/factory_recycle_module_stored_wood_index.h"

#include <limits>

namespace millrace {
namespace {

std::pair<float, float> Rank(const FactoryRecycleStoredWoodRuntimeData& record) {
  const Vec3 place =
      record.saveGO ? record.saveGO->Position() : Vec3(std::numeric_limits<float>::lowest());
  return {place.x, place.z};
}

}  // namespace

void FactoryRecycleModuleStoredWoodIndex::Add(Record record) {
  heap_.push_back(std::move(record));
  std::ranges::push_heap(heap_, {}, Rank);
}

void FactoryRecycleModuleStoredWoodIndex::Rebuild(std::span<const Record> records) {
  heap_.assign(records.begin(), records.end());
  std::ranges::make_heap(heap_, {}, Rank);
}

std::optional<FactoryRecycleStoredWoodRuntimeData>
FactoryRecycleModuleStoredWoodIndex::PopRightmost() {
  if (heap_.empty()) return std::nullopt;
  // This moves the front record to the back and restores the heap among the others.
  std::ranges::pop_heap(heap_, {}, Rank);
  Record record = std::move(heap_.back());
  heap_.pop_back();
  return record;
}

}  // namespace millrace
