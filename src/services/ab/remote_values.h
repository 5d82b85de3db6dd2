/*
 * Turns override texts, group parameters and remote documents into the type the caller asks for.
 * Get converts single values with ConvertValue, while GetObject and GetRemoteConfigJson parse
 * JSON; the SDKBundle templates pass their calls on to the ABManager instance. Once an override is
 * found, the group's own parameter is not consulted, even if the override does not convert.
 */
#pragma once

// The typed getters of SDKBundle and ABManager. This header brings the JSON library with it:
// include it from .cpp files only.

#include <cmath>
#include <limits>

#include "engine/core/strings.h"
#include "services/ab/ab_manager.h"
#include "services/core/record_json.h"
#include "services/sdk_bundle.h"

namespace millrace::Veltro {

// A fraction becomes the nearest whole number, halves to even; a number is true unless it is 0.
// Nothing when the value is missing or does not fit.
template <class T, class From>
std::optional<T> ConvertValue(const From& value) {
  // The order of the branches counts: the variant is opened first, and a text target comes before
  // a text source, so text to text is never parsed.
  if constexpr (std::same_as<From, EventValue>) {
    return std::visit([](const auto& held) { return ConvertValue<T>(held); }, value);
  } else if constexpr (std::same_as<From, std::monostate>) {
    return std::nullopt;
  } else if constexpr (std::same_as<T, std::string>) {
    return ToText(value);
  } else if constexpr (std::same_as<From, std::string>) {
    if constexpr (std::same_as<T, bool>) {
      // Only these two words count in a text: "1" gives nothing, although the number 1 gives true.
      if (EqualsIgnoringCase(Trim(value), "true")) return true;
      if (EqualsIgnoringCase(Trim(value), "false")) return false;
    } else if constexpr (std::integral<T>) {
      // Goes through ConvertValue again for the range check below: "3000000000" parses, but gives
      // nothing for a 32-bit int.
      if (const auto whole = ParseInt64(value)) return ConvertValue<T>(*whole);
    } else {
      if (const auto number = ParseDouble(value)) return static_cast<T>(*number);
    }
    return std::nullopt;
  } else if constexpr (std::signed_integral<T>) {
    // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4. The range is tested before the
    // cast, which would be undefined for a value that does not fit.
    const long double whole = std::nearbyint(static_cast<long double>(value));
    if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max())
      return std::nullopt;
    return static_cast<T>(whole);
  } else {
    // bool is not a signed type and ends up here, so 0.4 gives true and is not rounded to 0 first.
    return static_cast<T>(value);
  }
}

template <class T>
T ABManager::Get(const std::string& key, T fallback) const {
  if (const auto forced = FindTestOverrideParam(key))
    return ConvertValue<T>(*forced).value_or(fallback);
  const auto found = current_.params.find(key);
  if (found == current_.params.end()) return fallback;
  return ConvertValue<T>(ToScalar(found->second)).value_or(fallback);
}

template <class T>
T ABManager::GetObject(const std::string& key, T fallback) const {
  // Stays empty when nothing is found or the parse throws, which leads to the fallback.
  std::optional<T> object;
  if (const auto forced = FindTestOverrideParam(key)) {
    kABLog.Try("[AB][TEST] 覆盖参数反序列化失败: " + key + ", ",
               [&] { object = FromJson<std::optional<T>>(*forced); });
  } else if (const auto found = current_.params.find(key); found != current_.params.end()) {
    // A text parameter holds the object's JSON.
    const std::string& json = found->second.text;
    // The text "{\"a\":1}" starts with a quote, so it is unwrapped to {"a":1} and then parsed as
    // T. For a string target the quoted text is already the right JSON.
    const bool wrapped = json.starts_with('"') && !std::same_as<T, std::string>;
    kABLog.Try("[AB] 获取参数失败: " + key + ", ", [&] {
      object = FromJson<std::optional<T>>(wrapped ? FromJson<std::string>(json) : json);
    });
  }
  return object.value_or(fallback);
}

template <class T>
T ABManager::GetRemoteConfigJson(const std::string& key) {
  T value{};
  // Calls the overload that returns text, as T cannot be deduced from a key alone. A missing and
  // an empty document are treated alike and give a value-initialized T, such as 0 for an int.
  const std::string json = GetRemoteConfigJson(key).value_or("");
  if (json.empty()) {
    kABLog.Warning("[AB] 远程配置不存在: {}", key);
  } else {
    kABLog.Try("[AB] 远程配置解析失败: " + key + ", ", [&] { value = FromJson<T>(json); });
  }
  return value;
}

template <class T>
T SDKBundle::GetRemoteConfigJson(const std::string& key) {
  return ABManager::Instance().GetRemoteConfigJson<T>(key);
}

template <class T>
T SDKBundle::GetRemoteObject(const std::string& key, T fallback) {
  return ABManager::Instance().GetObject(key, std::move(fallback));
}

template <class T>
T SDKBundle::GetRemoteValue(const std::string& key, T fallback) {
  // T is deduced from the fallback here; the JSON getter has no such argument and must name it.
  return ABManager::Instance().Get(key, std::move(fallback));
}

}  // namespace millrace::Veltro
