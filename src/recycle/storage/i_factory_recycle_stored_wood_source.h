#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace millrace {

struct FactoryRecycleStoredWoodOutputPreview {
  std::string woodKey;
  float worldZ;
};

// A log that has left the platform. Its object now belongs to whoever asked for it.
struct FactoryRecycleStoredWoodOutputRequest {
  std::string woodKey;
  Handle<Node> saveGO;
  Vec3 spawnWorldPosition;
  Quat spawnWorldRotation;
};

// The park's storage as the trucks see it. The log stored last is the next one out.
class IFactoryRecycleStoredWoodSource {
 public:
  virtual bool HasAnyStoredWoodObject() const = 0;
  virtual bool IsStorageFull() const = 0;
  virtual float GetStorageOccupancyRatio() const = 0;
  virtual std::optional<FactoryRecycleStoredWoodOutputPreview> TryPeekNextOutputWood() const = 0;
  virtual std::optional<FactoryRecycleStoredWoodOutputRequest> TryRequestOutputStoredWood() = 0;

 protected:
  ~IFactoryRecycleStoredWoodSource() = default;
};

}  // namespace millrace
