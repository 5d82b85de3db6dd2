#pragma once

// The lists of LocalSave. A record takes part by having to_json and from_json for
// nlohmann::ordered_json, which keeps its fields in the order written.

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "foundation/local_save.h"

namespace millrace {

template <class T>
std::vector<T> LocalSave::GetList(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty()) return {};
  try {
    return nlohmann::ordered_json::parse(text).value("target", std::vector<T>{});
  } catch (const nlohmann::json::exception& error) {
    Log::Error("The saved list '{}' cannot be read: {}", key, error.what());
    return {};
  }
}

template <class T>
void LocalSave::SetList(std::string_view key, const std::vector<T>& list) {
  nlohmann::ordered_json record;
  record["target"] = list;
  SetString(key, record.dump());
}

}  // namespace millrace
