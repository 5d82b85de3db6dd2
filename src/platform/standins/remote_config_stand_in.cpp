/*
 * Serves configuration from content files in three steps, each a task that ends when its reply
 * comes. Fetch fills one map, Activate copies it to the active one, and GetValue prefers that to
 * the defaults.
 */
#include "platform/standins/remote_config_stand_in.h"

#include "engine/resources/resources.h"
#include "services/sdk/sdk.h"

namespace millrace::Veltro {

SdkTask RemoteConfigStandIn::SetSettings(std::chrono::milliseconds fetchTimeout,
                                         std::chrono::milliseconds minimumFetchInterval) {
  Record("settings {} {}", fetchTimeout.count(), minimumFetchInterval.count());
  return Run(setup, [] {});
}

SdkTask RemoteConfigStandIn::SetDefaults(const TextProperties& defaults) {
  Record("defaults");
  return Run(setup, [this, defaults] { defaults_ = {defaults.begin(), defaults.end()}; });
}

SdkTask RemoteConfigStandIn::Fetch() {
  Record("fetch");
  return Run(fetch, [this] {
    for (const std::string& file : Resources::List("SDKBundle/RemoteConfig")) {
      // A file foo.json becomes the key foo, and one that cannot be read becomes empty text. Keys
      // from an earlier fetch stay.
      fetched_[std::filesystem::path(file).stem()] = Resources::ReadFile(file).value_or("");
    }
  });
}

SdkTask RemoteConfigStandIn::Activate() {
  Record("activate");
  return Run(activate, [this] { active_ = fetched_; });
}

ConfigValue RemoteConfigStandIn::GetValue(const std::string& key) const {
  if (active_.contains(key)) return {active_.at(key), ConfigValueSource::Remote};
  if (defaults_.contains(key)) return {defaults_.at(key), ConfigValueSource::Default};
  return {};
}

SdkTask RemoteConfigStandIn::Run(Reply reply, Action work) {
  // The index is taken before the promise is added below, so it names the new one. A reference
  // would dangle once the vector grows.
  Later(reply, [this, work, index = promises_.size()](bool ok) {
    if (!ok)
      return promises_[index].set_exception(std::make_exception_ptr(SdkError("no network", 1)));
    work();
    promises_[index].set_value();
  });
  return promises_.emplace_back().get_future().share();
}

}  // namespace millrace::Veltro
