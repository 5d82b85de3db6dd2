#pragma once

// Which template and which view class show each of a factory's ten floors. They are the same in
// every factory.

#include <memory>
#include <string>

#include "world/floor_view.h"

namespace millrace {

std::string GetFloorPrefabName(int localFloorID);
// From the object pool.
Handle<Node> GetFloorGO(int localFloorID);
void PreloadFloorGO(int localFloorID);

std::unique_ptr<FloorView> GetFloorView(Node* floorGO, const FloorInfo& floorInfo,
                                        FactoryView* factoryView);

}  // namespace millrace
