#pragma once

// The records in which lists and dictionaries are written as JSON. An element takes part by having
// to_json and from_json for nlohmann::ordered_json, which keeps its fields in the order written.
// This header brings the JSON library with it: include it from .cpp files only.

#include <tsl/ordered_map.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/save/json_number.h"

namespace millrace {

// One element or field. A whole number that does not fit its type is refused, as a text would be.
template <class T>
T ReadValue(const nlohmann::ordered_json& json) {
  if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    if (!IsWholeNumberOf<T>(json)) {
      throw std::invalid_argument("expected a whole number in range, found " + json.dump());
    }
  }
  return json.get<T>();
}

// The array under that key of an object; empty when the key is absent.
template <class T>
std::vector<T> ReadList(const nlohmann::ordered_json& json, const char* key) {
  const nlohmann::ordered_json items = json.value(key, nlohmann::ordered_json::array());
  if (!items.is_array()) throw std::invalid_argument(std::string("expected an array in ") + key);
  std::vector<T> list;
  for (const nlohmann::ordered_json& item : items) list.push_back(ReadValue<T>(item));
  return list;
}

template <class...>
struct Serialization;

// {"target":[...]}
template <class T>
struct Serialization<T> {
  const std::vector<T>& ToList() const { return target; }

  friend void to_json(nlohmann::ordered_json& json, const Serialization& record) {
    json["target"] = record.target;
  }
  friend void from_json(const nlohmann::ordered_json& json, Serialization& record) {
    record.target = ReadList<T>(json, "target");
  }

  std::vector<T> target;
};

// {"keys":[...],"values":[...]}
template <class Key, class Value>
struct Serialization<Key, Value> {
  const tsl::ordered_map<Key, Value>& ToDictionary() const { return target; }

  friend void to_json(nlohmann::ordered_json& json, const Serialization& record) {
    json["keys"] = nlohmann::ordered_json::array();
    json["values"] = nlohmann::ordered_json::array();
    for (const auto& [key, value] : record.target) {
      json["keys"].push_back(key);
      json["values"].push_back(value);
    }
  }
  // What the longer list has over the other is dropped. Throws for a repeated key.
  friend void from_json(const nlohmann::ordered_json& json, Serialization& record) {
    const auto keys = ReadList<Key>(json, "keys");
    const auto values = ReadList<Value>(json, "values");
    record.target.clear();
    for (std::size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
      const bool isNew = record.target.try_emplace(keys[i], values[i]).second;
      if (!isNew) throw std::invalid_argument("a key of the dictionary is repeated");
    }
  }

  tsl::ordered_map<Key, Value> target;
};

}  // namespace millrace
