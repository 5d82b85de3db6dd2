#pragma once

// Records as JSON. A struct takes part once BOOST_DESCRIBE_STRUCT lists its members, whose names
// become the keys. The texts come from outside, so the reader trusts nothing. This header brings
// the JSON library with it: include it from .cpp files only.

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "foundation/save/json_number.h"
#include "services/core/raw_json.h"

namespace millrace::Veltro {

using Json = nlohmann::ordered_json;

namespace record_json {

template <class T>
using Members = boost::describe::describe_members<T, boost::describe::mod_public>;

template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

inline void Expect(bool holds, const std::string& what, const Json& found) {
  if (!holds) throw std::invalid_argument("expected " + what + ", found " + found.type_name());
}

inline std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

inline Json Parse(std::string_view text) {
  // Writing a value recurses, so a deep enough one would overflow the stack.
  constexpr int kMaxDepth = 64;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw std::invalid_argument("the document is nested too deeply");
    return true;
  });
}

template <class T>
void Read(const Json& json, T& value) {
  if constexpr (std::same_as<T, RawJson>) {
    value.text = Dump(json);
  } else if (json.is_null()) {
    return;
  } else if constexpr (Optional<T>) {
    Read(json, value.emplace());
  } else if constexpr (List<T>) {
    Expect(json.is_array(), "an array", json);
    for (const Json& item : json) Read(item, value.emplace_back());
  } else if constexpr (Map<T>) {
    Expect(json.is_object(), "an object", json);
    for (const auto& entry : json.items()) Read(entry.value(), value[entry.key()]);
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    Expect(json.is_object(), "an object", json);
    boost::mp11::mp_for_each<Members<T>>([&](auto member) {
      if (const auto found = json.find(member.name); found != json.end()) {
        Read(*found, value.*member.pointer);
      }
    });
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    Read(json, number);
    value = T{number};
  } else if constexpr (std::integral<T> && !std::same_as<T, bool>) {
    Expect(IsWholeNumberOf<T>(json), "a whole number in range", json);
    json.get_to(value);
  } else {
    json.get_to(value);
  }
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::same_as<T, RawJson>) {
    return Parse(value.text);
  } else if constexpr (Optional<T>) {
    return value ? Write(*value) : Json();
  } else if constexpr (List<T>) {
    Json array = Json::array();
    for (const auto& item : value) array.push_back(Write(item));
    return array;
  } else if constexpr (Map<T>) {
    Json object = Json::object();
    for (const auto& [key, item] : value) object[key] = Write(item);
    return object;
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    Json object = Json::object();
    boost::mp11::mp_for_each<Members<T>>(
        [&](auto member) { object[member.name] = Write(value.*member.pointer); });
    return object;
  } else {
    return Json(value);
  }
}

}  // namespace record_json

// Unknown keys are ignored, and a member that is missing or null keeps its default. Throws for text
// that is no JSON and for a value of the wrong type.
template <class T>
T FromJson(std::string_view text) {
  T value{};
  record_json::Read(record_json::Parse(text), value);
  return value;
}

// On one line.
template <class T>
std::string ToJson(const T& value) {
  return record_json::Dump(record_json::Write(value));
}

}  // namespace millrace::Veltro
