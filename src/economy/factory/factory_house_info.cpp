/*
 * Builds the upgrade lines, which it owns, from their table, and indexes by number the trucks,
 * which the factory's floor list owns.
 */
#include "economy/factory/factory_house_info.h"

#include "economy/factory/factory_info.h"

namespace millrace {

FactoryHouseInfo::FactoryHouseInfo(int factoryID) {
  for (const RefHouseData& row : RefHouseData::Rows()) lines_.emplace_back(factoryID, row);
}

void FactoryHouseInfo::InitTruckInfo(const FactoryInfo& factoryInfo) {
  for (const auto& floor : factoryInfo.Floors()) {
    // Stations fail this cast and are passed over; a repeated truck number would keep the later
    // floor.
    if (auto* truck = dynamic_cast<TruckInfo*>(floor.get())) {
      truckInfoDic_[truck->TruckNumber()] = truck;
    }
  }
}

HouseDataBase* FactoryHouseInfo::GetHouseData(HouseDataType type) {
  const auto found = std::ranges::find(lines_, type, &HouseDataBase::Type);
  if (found != lines_.end()) return &*found;
  Log::Error("The house has no line {}", EnumName(type));
  return nullptr;
}

std::vector<HouseDataBase*> FactoryHouseInfo::GetHouseDataList() {
  std::vector<HouseDataBase*> list;
  // These pointers stay valid because lines_ is filled only in the constructor.
  for (HouseDataBase& line : lines_) list.push_back(&line);
  return list;
}

int FactoryHouseInfo::GetTruckCount() const {
  return static_cast<int>(std::ranges::count_if(
      truckInfoDic_, [](const auto& entry) { return entry.second->Level() > 0; }));
}

}  // namespace millrace
