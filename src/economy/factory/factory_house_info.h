#pragma once

#include <deque>
#include <map>
#include <vector>

#include "economy/factory/house_data_base.h"
#include "economy/factory/truck_info.h"

namespace millrace {

// What the house of a factory manages: the workers' upgrade lines and the harvest trucks.
class FactoryHouseInfo : public Tracked {
 public:
  static constexpr int kTruckCount = 5;

  explicit FactoryHouseInfo(int factoryID);
  FactoryHouseInfo(const FactoryHouseInfo&) = delete;

  // Once the factory has its floors.
  void InitTruckInfo(const FactoryInfo& factoryInfo);

  // Null, and logged, when the table has no such line.
  HouseDataBase* GetHouseData(HouseDataType type);
  // In the table's order.
  std::vector<HouseDataBase*> GetHouseDataList();

  // By truck number, 1..5. Never holds null: a truck that the table lacks has no entry.
  const std::map<int, TruckInfo*>& TruckInfoDic() const { return truckInfoDic_; }
  // Those in service.
  int GetTruckCount() const;

 private:
  std::deque<HouseDataBase> lines_;
  std::map<int, TruckInfo*> truckInfoDic_;
};

}  // namespace millrace
