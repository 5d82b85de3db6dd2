#pragma once

#include <string>

#include "foundation/singletons/singleton.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// The wrapper of the second attribution SDK: events and ad revenue. That SDK takes events before
// its start too; where none is installed they go nowhere.
class SingularMgr : public Singleton<SingularMgr> {
 public:
  void Init();
  void LogEvent(const std::string& name, const OptionalProperties& properties = {});

 private:
  void OnPaidEvent(const std::string& adUnitId, const AdInfo& info);
};

}  // namespace millrace::Veltro
