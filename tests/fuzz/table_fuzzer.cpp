// The input stands in for every reference table at once, so each row class reads it.

#include "engine/resources/resources.h"
#include "foundation/tables/ref_data_mgr.h"
#include "fuzz_run.h"

void millrace::Fuzz(const std::string& input) {
  static const std::vector<std::string> kTables = Resources::List("refdata");
  for (const std::string& table : kTables) Resources::Provide(table, input);
  RefDataMgr::Instance().LoadAll();
}
