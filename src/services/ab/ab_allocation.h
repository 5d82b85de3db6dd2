#pragma once

// Which A/B group a device belongs in. The answer is stable, because a hash of the device's id
// decides, and sticky: a device keeps its group while the document offers it. In developer mode
// chance takes the place of the hash.

#include <cstdint>
#include <string>

#include "services/ab/ab_config.h"

namespace millrace::Veltro {

struct ABAssignment {
  std::string group = kDefaultGroup;
  ABParams params;
};

// Throws for a document without `default_config`.
ABAssignment AllocateGroup(const ABConfig& config, const std::string& cachedGroup);
// That group whatever the conditions say, with the default parameters under its own.
ABAssignment AssignGroup(const ABConfig& config, const std::string& group);

inline constexpr char KEY_CUSTOM_DEVICE_ID[] = "AB_CUSTOM_DEVICE_ID";
inline constexpr int kDeviceBuckets = 100;

// The device's own id, or else one that is made up once and kept in the store.
std::string DeviceId();
// From 0 to `count` - 1, and always the same for the same seed.
std::int64_t GetStableBucket(const std::string& seed, std::int64_t count);

}  // namespace millrace::Veltro
