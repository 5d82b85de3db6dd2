#pragma once

#include <functional>
#include <optional>
#include <string>

namespace millrace::Veltro {

// A source of remote texts by key.
class IRemoteConfigProvider {
 public:
  using Answer = std::function<void(const std::optional<std::string>&)>;

  virtual ~IRemoteConfigProvider() = default;

  virtual bool IsInitialized() const = 0;
  // Always answers, on the main thread: with nothing for an unknown key or after a failure.
  virtual void FetchConfig(const std::string& key, Answer answer) = 0;
  virtual std::optional<std::string> GetCachedConfig(const std::string& key) const = 0;
  virtual bool HasCachedConfig(const std::string& key) const = 0;
  virtual void ClearAllCache() = 0;
};

}  // namespace millrace::Veltro
