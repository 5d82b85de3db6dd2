#include "foundation/tables/ref_data_mgr.h"

#include "foundation/local_asset_mgr.h"
#include "foundation/tables/d2_table_mgr.h"
#include "foundation/tables/ref_rows.h"
#include "foundation/text/ref_language.h"

namespace millrace {
namespace {

template <class Row>
void Load() {
  const std::string name = D2TableMgr::TableName<Row>();
  const std::string text = LocalAssetMgr::Instance().Load_RefData(name).value_or("");
  D2TableMgr::LoadByTable<Row>(D2TableMgr::LoadTableByText(name, text));
}

constexpr void (*kLoaders[])() = {
    Load<RefFloor>,     Load<RefProduct>,   Load<RefUnits>,       Load<RefWorld>,
    Load<RefMap>,       Load<RefCEO>,       Load<RefCEOSkill>,    Load<RefBoost>,
    Load<RefShop>,      Load<RefMission>,   Load<RefSpin>,        Load<RefUpgrade>,
    Load<RefAchievement>, Load<RefTipGift>, Load<RefTipGuide>,    Load<RefHouseData>,
    Load<RefTruckData>, Load<RefLanguage>,
};

}  // namespace

Task RefDataMgr::Init() {
  Log::Info("RefDataMgr Init Start!!!");
  for (const auto load : kLoaders) {
    load();
    co_await NextFrame();
  }
  Log::Info("RefDataMgr Init End!!!");
}

void RefDataMgr::LoadAll() {
  for (const auto load : kLoaders) load();
}

}  // namespace millrace
