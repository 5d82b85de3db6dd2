#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/names.h"
#include "services/sdk/event_value.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(DependencyStatus, Available, Unavailable)

// The service for app events and user properties, with its push messaging. Its callbacks may come
// on any thread.
class AppAnalyticsSdk {
 public:
  virtual ~AppAnalyticsSdk() = default;

  virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(const std::string& name, const EventProperties& parameters) = 0;
  // No value clears the property.
  virtual void SetUserProperty(const std::string& name,
                               const std::optional<std::string>& value) = 0;

  // No token when the request failed.
  virtual void RequestPushToken(std::function<void(std::optional<std::string>)> done) = 0;
  virtual void ObservePushToken(std::function<void(std::string)> onUpdate) = 0;
};

}  // namespace millrace::Veltro
