/*
 * Plays the phone's part on a desktop: window focus becomes background and foreground, and the
 * tracking prompt is answered by a scripted reply.
 */
#include "platform/standins/device_stand_in.h"

#include "engine/scene/node.h"
#include "foundation/shell.h"
#include "services/gate/tracking.h"

namespace millrace::Veltro {
namespace {

class LifecycleObserver : public Component {
 public:
  Action onBackground;
  Action onForeground;

 private:
  void OnApplicationFocus(bool focused) override {
    CallCopy(focused ? onForeground : onBackground);
  }
};

}  // namespace

void DeviceStandIn::ObserveLifecycle(Action onBackground, Action onForeground) {
  Record("observe-lifecycle");
  // The observer sits on a node of its own, because focus changes reach a component and this class
  // is not one.
  const auto observer = Node::Create("LifecycleObserver")->Add<LifecycleObserver>();
  observer->onBackground = std::move(onBackground);
  observer->onForeground = std::move(onForeground);
}

void DeviceStandIn::RequestTrackingAuthorization(std::function<void(std::optional<int>)> done) {
  Record("request-tracking");
  Later(tracking, [this, done](bool ok) {
    // A failure reports no status and leaves the stored one as it was; only a success changes what
    // TrackingAuthorizationStatus returns.
    if (!ok) return done(std::nullopt);
    trackingStatus_ = Tracking::ATT_STATUS_AUTHORIZED;
    done(trackingStatus_);
  });
}

void DeviceStandIn::ShowRate() {
  Record("rate");
  shell::ShowMsgTip("Thank you for your rating!");
}

}  // namespace millrace::Veltro
