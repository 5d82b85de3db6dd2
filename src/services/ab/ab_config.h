#pragma once

// The remote document that describes the A/B groups. The members are named as its keys are.

#include <tsl/ordered_map.h>

#include <optional>
#include <string>
#include <vector>

#include "services/core/raw_json.h"
#include "services/core/zq_log.h"
#include "services/sdk/event_value.h"

namespace millrace::Veltro {

inline constexpr char kDefaultGroup[] = "default";
inline constexpr TaggedLog kABLog{"[ZQAB]"};

using ABParams = tsl::ordered_map<std::string, RawJson>;
using TextMap = tsl::ordered_map<std::string, std::string>;

// Both ends included; an empty end is open.
struct VersionRange {
  std::string min;
  std::string max;
};

struct ABCondition {
  VersionRange first_app_version;
  // Accepted, but there is nothing to check them against.
  std::vector<std::string> country;
  std::vector<std::string> media_source;
};

struct DefaultConfig {
  int ab_user_ratio = 0;  // The percentage of devices that take part.
  ABCondition condition;
  ABParams params;
};

struct ABGroupConfig {
  int ab_weight = 100;
  ABCondition condition;
  ABParams params;  // Laid over the default ones.
};

struct ABConfig {
  std::optional<DefaultConfig> default_config;
  tsl::ordered_map<std::string, ABGroupConfig> ab_groups;
};

// These three throw for a text of the wrong shape.
ABConfig ParseABConfig(const std::string& json);
ABParams ParseParams(const std::string& json);
TextMap ParseTextMap(const std::string& json);

std::string Serialize(const ABParams& params);
std::string Serialize(const TextMap& map);

// An object or an array gives its JSON text, and null a missing value.
EventValue ToScalar(const RawJson& value);

}  // namespace millrace::Veltro
