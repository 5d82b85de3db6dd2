#pragma once

#include "services/analytics/apps_flyer_mgr.h"

namespace millrace::Veltro {

// The one place that knows which service does install attribution.
class AttributionDispatcher {
 public:
  static void Init() { AppsFlyerMgr::Instance().Init(); }
  static void LogEvent(const std::string& name, const OptionalProperties& properties) {
    AppsFlyerMgr::Instance().LogEvent(name, properties);
  }
};

}  // namespace millrace::Veltro
