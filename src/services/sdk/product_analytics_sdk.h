#pragma once

#include <string>

#include "engine/core/names.h"
#include "services/sdk/event_value.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(ProgressionStatus, Start, Complete, Fail)
BOOST_DEFINE_ENUM_CLASS(ShownAdType, Interstitial, RewardedVideo, Banner)

// What a progression event may say beside its level.
struct ProgressionDetails {
  std::string progression02;
  std::string progression03;
  OptionalProperties customFields;
  bool mergeFields = false;
};

// The service that collects how the game is played.
class ProductAnalyticsSdk {
 public:
  virtual ~ProductAnalyticsSdk() = default;

  virtual void SetBuild(const std::string& build) = 0;
  virtual void Start() = 0;
  virtual void DesignEvent(const std::string& id) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                const ProgressionDetails& details) = 0;
  virtual void AdShownEvent(ShownAdType type, const std::string& sdkName,
                            const std::string& placement) = 0;
};

}  // namespace millrace::Veltro
