#pragma once

#include <tsl/ordered_map.h>

#include <ranges>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/names.h"

namespace millrace {

class RefLine;

// Base of the row class of a reference table, and the home of that table's rows. A row class names
// its key column in `kFirstKeyName` and fills itself in `LoadByLine(const RefLine&)`. Rows are
// loaded once, at start, and keep their address.
template <class Row, class KeyType = int>
class RefBase {
 public:
  using Map = tsl::ordered_map<KeyType, Row>;

  // In the file's order.
  static const Map& cacheMap() { return Global<Map>(); }
  static auto Rows() { return std::views::values(cacheMap().values_container()); }

  // Null when there is no such row.
  static const Row* Find(const KeyType& key) {
    const auto found = cacheMap().find(key);
    return found == cacheMap().end() ? nullptr : &found->second;
  }
  // The same, but a miss is logged as an error.
  static const Row* GetRef(const KeyType& key) {
    const Row* row = Find(key);
    if (!row) Log::Error("error {} key:{}", TypeName<Row>(), key);
    return row;
  }

  // A row that replaces another of the same key takes its place in the order.
  static void Store(KeyType key, Row row) {
    Global<Map>().insert_or_assign(std::move(key), std::move(row));
  }
};

}  // namespace millrace
