/*
 * Lends out conveyor items and takes them back for reuse. The public overloads differ only in
 * their route and meet in Launch, which gets an item from Take, starts it and lists it as riding.
 * totalWoodInConveyorViewList_ owns the items, while the other two containers hold plain pointers,
 * and between calls an item is in just one of them.
 */
#include "world/ground/factory_wood_convey_pool_proxy.h"

#include "foundation/object_pool.h"

namespace millrace {

using Item = FactoryWoodConveyPoolProxy::Item;

Item* FactoryWoodConveyPoolProxy::CreateNewWoodInConveyorView(const std::string& woodGOName,
                                                              const TransData& initData,
                                                              const SplinePath& splinePath,
                                                              Item::Callback callback) {
  return Launch(woodGOName, std::move(callback), initData, splinePath);
}

Item* FactoryWoodConveyPoolProxy::CreateNewWoodInConveyorView(const std::string& woodGOName,
                                                              Vec3 initPos,
                                                              std::span<const Vec3> path,
                                                              Item::Callback callback) {
  return Launch(woodGOName, std::move(callback), initPos, path);
}

Item* FactoryWoodConveyPoolProxy::CreateNewWoodInConveyorView(const std::string& woodGOName,
                                                              Vec3 initPos,
                                                              const SplinePath& splinePath,
                                                              Vec3 offsetPos,
                                                              Item::Callback callback) {
  return Launch(woodGOName, std::move(callback), initPos, splinePath, offsetPos);
}

// The types of the route arguments choose the matching Item::SetData.
template <class... Route>
Item* FactoryWoodConveyPoolProxy::Launch(const std::string& name, Item::Callback callback,
                                         const Route&... route) {
  Item* item = Take(name);
  if (!item) return nullptr;
  item->SetData(route...);
  // The ride looks this up when it ends, so it can be set after the start.
  item->completeCallback = std::move(callback);
  return activeWoodInConveyorViewList_.emplace_back(item);
}

Item* FactoryWoodConveyPoolProxy::Take(const std::string& name) {
  // Prefers the item handed back last. An unknown name gets an empty list here, which
  // ClearWoodInConveyorView fills later.
  if (std::vector<Item*>& idle = inActiveDic_[name]; !idle.empty()) {
    Item* item = idle.back();
    idle.pop_back();
    return item;
  }
  ObjectPool& pool = ObjectPool::Instance();
  const Handle<Node> model = pool.Get("Other/Wood", name, pool.TempGOInConveyorPool(), false);
  if (!model) return nullptr;
  Item* item = totalWoodInConveyorViewList_.emplace_back(std::make_unique<Item>(model)).get();
  // Tells ClearWoodInConveyorView which idle list the item belongs to.
  item->key = name;
  return item;
}

void FactoryWoodConveyPoolProxy::ClearWoodInConveyorView(Item* item) {
  // Handing an item back twice stops here. Otherwise it would stand in the idle list twice, and
  // two later launches would share one model.
  if (std::erase(activeWoodInConveyorViewList_, item) == 0) return;
  item->ClearData();
  inActiveDic_[item->key].push_back(item);
}

void FactoryWoodConveyPoolProxy::RefreshSpeed() {
  // Idle items can be passed over, because they pick up the current speed when they are launched
  // again.
  for (Item* item : activeWoodInConveyorViewList_) item->RefreshSpeed();
}

void FactoryWoodConveyPoolProxy::ClearData() {
  // The models are destroyed while their items still exist. The other two containers must be
  // emptied as well, since their pointers are dead once the owning list is cleared.
  for (const auto& item : totalWoodInConveyorViewList_) item->Destroy();
  totalWoodInConveyorViewList_.clear();
  activeWoodInConveyorViewList_.clear();
  inActiveDic_.clear();
}

}  // namespace millrace
