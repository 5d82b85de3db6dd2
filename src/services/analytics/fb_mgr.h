#pragma once

#include <deque>
#include <string>
#include <vector>

#include "foundation/singletons/singleton.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// The wrapper of the app-events SDK. It holds events until that is ready, and reports a young
// player's ad revenue as impressions and, once enough has gathered, as a purchase value.
// A send gives true when the event was sent or is held.
class FBMgr : public Singleton<FBMgr> {
 public:
  static constexpr std::size_t MAX_STORED_EVENT_COUNT = 200;  // Of each kind.

  void Init();
  // Tries a failed start again; a started SDK is told of another activation.
  void OnApplicationResume();

  bool IsConfigured() const;
  bool IsReady() const;
  bool IsInit() const { return isInit_; }

  bool LogEvent(const std::string& name, const OptionalProperties& parameters = {});
  // A value without a parameter name is an error.
  bool LogEvent(const std::string& name, const std::string& param, const EventValue& value);
  bool LogPurchase(float amount, const std::string& currency,
                   const OptionalProperties& parameters = {});

 private:
  struct StoredPurchaseEvent {
    float Amount;
    std::string Currency;
    EventProperties Parameters;
  };

  void TryInitialize();
  void InitCallback();
  void CompleteInitialization();
  bool TrackEvent(const std::string& name, const OptionalProperties& parameters);
  bool TrackPurchase(const StoredPurchaseEvent& purchase);
  void TrackStoredEvent();
  void OnPaidEvent(const std::string& adUnitId, const AdInfo& info);
  void TryFirePurchaseThreshold(double revenue);

  bool initializationRequested_ = false;
  bool isInitializing_ = false;
  bool isInit_ = false;
  std::vector<std::string> storedEvents_;
  std::vector<std::pair<std::string, EventProperties>> storedComplexEvents_;
  std::deque<StoredPurchaseEvent> storedPurchaseEvents_;
};

}  // namespace millrace::Veltro
