#pragma once

#include <map>
#include <vector>

#include "platform/standins/stand_in.h"
#include "services/sdk/remote_config_sdk.h"

namespace millrace::Veltro {

// Its server is the folder SDKBundle/RemoteConfig of the content: a key's value is "<key>.json".
class RemoteConfigStandIn : public RemoteConfigSdk, public StandIn {
 public:
  RemoteConfigStandIn() : StandIn("remote-config") {}

  SdkTask SetSettings(std::chrono::milliseconds fetchTimeout,
                      std::chrono::milliseconds minimumFetchInterval) override;
  SdkTask SetDefaults(const TextProperties& defaults) override;
  SdkTask Fetch() override;
  SdkTask Activate() override;
  ConfigValue GetValue(const std::string& key) const override;

  Reply setup;
  Reply fetch;
  Reply activate;

 private:
  using Values = std::map<std::string, std::string>;

  SdkTask Run(Reply reply, Action work);

  Values defaults_;
  Values fetched_;
  Values active_;
  // Kept, because a promise that dies completes its task, and a silent one must not.
  std::vector<std::promise<void>> promises_;
};

}  // namespace millrace::Veltro
