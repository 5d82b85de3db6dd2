#pragma once

// The lists of LocalSave, for every element that Serialization can write.

#include "engine/core/log.h"
#include "foundation/save/local_save.h"
#include "foundation/save/serialization.h"

namespace millrace {

template <class T>
std::vector<T> LocalSave::GetList(std::string_view key) {
  const std::string text = GetString(key);
  if (text.empty()) return {};
  try {
    return nlohmann::ordered_json::parse(text).get<Serialization<T>>().ToList();
  } catch (const std::exception& error) {  // The library's own, or a number out of range.
    Log::Error("The saved list '{}' cannot be read: {}", key, error.what());
    return {};
  }
}

template <class T>
void LocalSave::SetList(std::string_view key, const std::vector<T>& list) {
  SetString(key, nlohmann::ordered_json(Serialization<T>{list}).dump());
}

}  // namespace millrace
