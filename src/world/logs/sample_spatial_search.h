#pragma once

#include <functional>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/math/math.h"

namespace millrace {

// The side of x = 0 to which a search is held.
enum class XFilter { Any, GreaterThanZero, LessThanZero };

template <class T>
struct NearestItem {
  T* item = nullptr;
  float distance = 0;
};

// Finds the nearest dropped item that can be fetched, by a plain scan.
class SampleSpatialSearch {
 public:
  template <class T>
  using Filter = std::function<bool(const T&)>;

  // Passes over items that are in flight or claimed, but lets the caller's own claim `current`
  // compete. Of two at the same distance the earlier wins.
  template <class T>
  static std::optional<NearestItem<T>> TryGetNearest(
      const std::vector<T*>& items, Vec3 originPos, const std::type_identity_t<T>* current,
      XFilter xFilter, const std::type_identity_t<Filter<T>>& filter = {}) {
    T* nearest = nullptr;
    float nearestSqr = std::numeric_limits<float>::max();
    for (T* item : items) {
      const float distanceSqr = SqrDistance(item->Position(), originPos);
      if (distanceSqr >= nearestSqr || !item->ItemGO || item->IsInFly()) continue;
      if (item->IsReg() && item != current) continue;
      if (!IsOnSide(item->Position(), xFilter) || (filter && !filter(*item))) continue;
      nearest = item;
      nearestSqr = distanceSqr;
    }
    if (!nearest) return std::nullopt;
    return NearestItem<T>{nearest, std::sqrt(nearestSqr)};
  }

 private:
  static bool IsOnSide(Vec3 position, XFilter side) {
    if (side == XFilter::Any) return true;
    return side == XFilter::GreaterThanZero ? position.x > 0 : position.x < 0;
  }
};

}  // namespace millrace
