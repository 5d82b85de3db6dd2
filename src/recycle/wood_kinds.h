#pragma once

#include <array>
#include <string_view>

#include "engine/scene/node.h"

namespace millrace {

// One of the things that float down the river, and the room it takes.
struct WoodKind {
  std::string_view key;  // Its template in kWoodPoolPath.
  Vec3 size;             // On a platform or a truck.
  float occupancy;       // Along a conveyor.
  bool goesToPark;
};

inline constexpr std::string_view kWoodPoolPath = "Other/Wood";
// In the model of a truck that carries wood: the low corner of its bed.
inline constexpr std::string_view CARGO_ROOT_PATH = "road_truck_body/WoodGroup";

inline constexpr std::array<WoodKind, 4> kWoodKinds{{
    {"wood_1", {0.32f, 0.4f, 1.25f}, 0.3f, true},
    {"wood_3", {0.22f, 0.2f, 0.5f}, 0.25f, false},
    {"wood_4_1", {0.55f, 0.2f, 0.5f}, 0.5f, false},
    {"wood_0", {0.32f, 0.4f, 1.25f}, 0.3f, true},
}};

// Null for any other key.
constexpr const WoodKind* FindWoodKind(std::string_view key) {
  for (const WoodKind& kind : kWoodKinds) {
    if (kind.key == key) return &kind;
  }
  return nullptr;
}

// Lays a log square to its parent, at its own size.
inline void LayWood(Node& log, Vec3 localPos) {
  log.SetLocalPosition(localPos);
  log.SetLocalRotation(kNoRotation);
  log.SetLocalScale(kOne);
}

}  // namespace millrace
