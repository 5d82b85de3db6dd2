/*
 * Turns short tables written in a test into the files that RefDataMgr loads, and gathers messages
 * and toasts for checks. Tables are kept in the fixture, so LoadTables can provide them again
 * after a restart.
 */
#include "support/foundation_test.h"

#include "engine/resources/resources.h"
#include "foundation/tables/ref_data_mgr.h"

namespace millrace {

void FoundationTest::Table(const std::string& name, std::string_view text) {
  std::string& file = tables_[name] = name + "\n";
  for (const std::string_view line : Split(text, '\n')) {
    // The row " 1|0.55" becomes "1", a tab and "0.55".
    file += ReplaceAll(Trim(line), "|", "\t") + "\n";
  }
}

void FoundationTest::LoadTables() {
  if (!tables_.contains("units")) Table("units", "UnitsID|Part\n 0|K\n 1|M\n 2|B\n 3|T\n 4|spare");
  // Blanks every shipped table first; the test's own then replace theirs.
  for (const std::string& file : Resources::List("refdata")) Resources::Provide(file, "");
  for (const auto& [name, text] : tables_) Resources::Provide("refdata/" + name + ".tsv", text);
  RefDataMgr::Instance().LoadAll();
}

const int& FoundationTest::Listen(SendType type) {
  // A deque keeps earlier references valid as it grows.
  int& count = counts_.emplace_back();
  Listen(type, [&count](const Payload&) { ++count; });
  return count;
}

std::vector<std::string> FoundationTest::Toasts() {
  constexpr std::string_view kPrefix = "Toast: ";
  std::vector<std::string> toasts;
  for (; linesRead_ < logLines.size(); ++linesRead_) {
    const std::string& line = logLines[linesRead_];
    if (line.starts_with(kPrefix)) toasts.push_back(line.substr(kPrefix.size()));
  }
  return toasts;
}

}  // namespace millrace
