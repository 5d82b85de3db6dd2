#include "foundation/tables/ref_data_mgr.h"

#include "foundation/local_asset_mgr.h"
#include "foundation/tables/d2_table_mgr.h"
#include "foundation/tables/ref_rows.h"
#include "foundation/text/ref_language.h"

namespace millrace {
namespace {

template <class Row>
void LoadGeneric() {
  const std::string name = D2TableMgr::TableName<Row>();
  Log::Info("LoadTable:<{}> start ...", name);
  const std::string text = LocalAssetMgr::Instance().Load_RefData(name).value_or("");
  D2TableMgr::LoadByTable<Row>(D2TableMgr::LoadTableByText(name, text));
}

constexpr void (*kLoaders[])() = {
    LoadGeneric<RefFloor>,       LoadGeneric<RefProduct>,   LoadGeneric<RefUnits>,
    LoadGeneric<RefWorld>,       LoadGeneric<RefMap>,       LoadGeneric<RefCEO>,
    LoadGeneric<RefCEOSkill>,    LoadGeneric<RefBoost>,     LoadGeneric<RefShop>,
    LoadGeneric<RefMission>,     LoadGeneric<RefSpin>,      LoadGeneric<RefUpgrade>,
    LoadGeneric<RefAchievement>, LoadGeneric<RefTipGift>,   LoadGeneric<RefTipGuide>,
    LoadGeneric<RefHouseData>,   LoadGeneric<RefTruckData>, LoadGeneric<RefLanguage>,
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
