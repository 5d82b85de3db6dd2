/*
 * Converts the A/B document, parameter sets and text maps from and to JSON, and reduces a single
 * raw value to a scalar that an event can carry.
 */
#include "services/ab/ab_config.h"

#include <boost/describe/class.hpp>

#include "services/core/record_json.h"

namespace millrace::Veltro {

// The names listed here have to match the document's keys; a new member must be added to its list
// as well as to the struct.
BOOST_DESCRIBE_STRUCT(VersionRange, (), (min, max))
BOOST_DESCRIBE_STRUCT(ABCondition, (), (first_app_version, country, media_source))
BOOST_DESCRIBE_STRUCT(DefaultConfig, (), (ab_user_ratio, condition, params))
BOOST_DESCRIBE_STRUCT(ABGroupConfig, (), (ab_weight, condition, params))
BOOST_DESCRIBE_STRUCT(ABConfig, (), (default_config, ab_groups))

ABConfig ParseABConfig(const std::string& json) { return FromJson<ABConfig>(json); }
ABParams ParseParams(const std::string& json) { return FromJson<ABParams>(json); }
TextMap ParseTextMap(const std::string& json) { return FromJson<TextMap>(json); }

std::string Serialize(const ABParams& params) { return ToJson(params); }
std::string Serialize(const TextMap& map) { return ToJson(map); }

EventValue ToScalar(const RawJson& value) {
  const Json json = record_json::Parse(value.text);
  if (json.is_null()) return {};
  if (json.is_boolean()) return json.get<bool>();
  if (json.is_string()) return json.get<std::string>();
  // Tried before the double, which would round large whole numbers: 9007199254740993 would become
  // 9007199254740992.
  if (const auto whole = ParseInt64(value.text)) return *whole;
  if (json.is_number()) return json.get<double>();
  return value.text;
}

}  // namespace millrace::Veltro
