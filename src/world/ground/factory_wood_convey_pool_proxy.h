#pragma once

#include <map>
#include <memory>
#include <vector>

#include "world/ground/wood_in_conveyor_view_base.h"

namespace millrace {

// Owns everything that rides a factory's conveyors, reuses it by model name and keeps its speed in
// step with the speed boost.
class FactoryWoodConveyPoolProxy {
 public:
  using Item = WoodInConveyorViewBase;

  // Each starts an item as the matching Item::SetData does; null when there is no such model. The
  // callback is expected to hand the item back with ClearWoodInConveyorView.
  Item* CreateNewWoodInConveyorView(const std::string& woodGOName, const TransData& initData,
                                    const SplinePath& splinePath, Item::Callback callback);
  Item* CreateNewWoodInConveyorView(const std::string& woodGOName, Vec3 initPos,
                                    std::span<const Vec3> path, Item::Callback callback);
  Item* CreateNewWoodInConveyorView(const std::string& woodGOName, Vec3 initPos,
                                    const SplinePath& splinePath, Vec3 offsetPos,
                                    Item::Callback callback);
  // An item that is not riding is left alone.
  void ClearWoodInConveyorView(Item* item);

  void RefreshSpeed();
  // Destroys every item.
  void ClearData();

 private:
  template <class... Route>
  Item* Launch(const std::string& name, Item::Callback callback, const Route&... route);
  Item* Take(const std::string& name);

  std::vector<std::unique_ptr<Item>> totalWoodInConveyorViewList_;
  std::vector<Item*> activeWoodInConveyorViewList_;
  std::map<std::string, std::vector<Item*>> inActiveDic_;
};

}  // namespace millrace
