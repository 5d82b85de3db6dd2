#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "foundation/singletons/singleton.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// Starts the business SDK and reports each impression's revenue to it. Every failure is logged and
// goes no further: no ad depends on this.
class TikTokIaaSdkMgr : public Singleton<TikTokIaaSdkMgr> {
 public:
  // Does nothing on iOS, when the settings have it off, or while a start is under way or done.
  void Init();
  // Revenue that comes before the SDK has started is dropped.
  void TrackMaxAdRevenue(const std::string& adUnitId, const AdInfo& info);

 private:
  // Shared with the SDK's callbacks, which may come on another thread and after the game has ended.
  struct Flags {
    std::atomic<bool> initRequested = false;
    std::atomic<bool> isInitialized = false;
  };

  const std::shared_ptr<Flags> flags_ = std::make_shared<Flags>();
};

}  // namespace millrace::Veltro
