#pragma once

#include <chrono>
#include <exception>
#include <future>
#include <string>

#include "engine/core/names.h"
#include "services/sdk/event_value.h"

namespace millrace::Veltro {

// Work that completes in the background, on any thread. It holds an exception when it failed.
using SdkTask = std::shared_future<void>;

// `Static` means that the key has no value at all.
BOOST_DEFINE_ENUM_CLASS(ConfigValueSource, Static, Default, Remote)

struct ConfigValue {
  std::string text;
  ConfigValueSource source = ConfigValueSource::Static;
};

// The service that serves texts by key, which can change without a new build.
class RemoteConfigSdk {
 public:
  virtual ~RemoteConfigSdk() = default;

  virtual SdkTask SetSettings(std::chrono::milliseconds fetchTimeout,
                              std::chrono::milliseconds minimumFetchInterval) = 0;
  virtual SdkTask SetDefaults(const TextProperties& defaults) = 0;
  virtual SdkTask Fetch() = 0;
  // Makes the fetched values the current ones.
  virtual SdkTask Activate() = 0;
  virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace millrace::Veltro
