#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/messages/send.h"
#include "support/engine_test.h"

namespace millrace {

// An engine with small reference tables that the test writes itself, and ears on the bus.
class FoundationTest : public EngineTest {
 protected:
  // Gives the table its column names and rows, one a line, with '|' between the cells:
  //   Table("product", "Lv|Speed\n 1|0.55\n 2|0.65");
  void Table(const std::string& name, std::string_view text);
  // Loads the tables given so far, also after a Restart. The others are empty, except that "units"
  // has K, M, B and T.
  void LoadTables();

  // Counts the messages of that type from now on.
  const int& Listen(SendType type);
  // Calls `handler(const Payload&)` for each of them.
  template <class F>
  void Listen(SendType type, F handler) {
    Send::RegisterMsg(type, &listener_, std::move(handler));
  }

  // The texts of the toasts that the models have asked for since the last call.
  std::vector<std::string> Toasts();

 private:
  Tracked listener_;
  std::map<std::string, std::string> tables_;
  std::deque<int> counts_;
  std::size_t linesRead_ = 0;
};

}  // namespace millrace
