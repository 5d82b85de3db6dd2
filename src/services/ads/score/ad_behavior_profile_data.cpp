/*
 * Converts the stored ad profile to and from JSON. The structs are described to Boost once, and
 * the generic FromJson and ToJson do the rest.
 */
#include "services/ads/score/ad_behavior_profile_data.h"

#include <boost/describe/class.hpp>

#include "services/core/record_json.h"

namespace millrace::Veltro {

// Code that works from a description sees just the members listed in it, so a new field has to be
// added here as well as in the struct.
BOOST_DESCRIBE_STRUCT(AdBehaviorActionRecord, (), (timestampUtcTicks, livingDays, actionType))
BOOST_DESCRIBE_STRUCT(AdCompletedSample, (), (timestampUtcTicks, completed, lockedIncomplete))
BOOST_DESCRIBE_STRUCT(AdClickJumpCandidate, (),
                      (clickUtcTicks, backgroundUtcTicks, foregroundUtcTicks, sessionId, adFormat,
                       adUnitId, networkName, placement, creativeId, sawEnginePauseAfterClick,
                       sawNativeBackgroundAfterClick, sawForegroundReturn, confidence))
BOOST_DESCRIBE_STRUCT(AdBehaviorProfileData, (),
                      (livingDaysAdRecords, adCompletedSamples, livingDaysAdActionScore,
                       adCompletedRate, pendingAdClickJump))

AdBehaviorProfileData AdBehaviorProfileData::Parse(const std::string& json) {
  return FromJson<AdBehaviorProfileData>(json);
}

std::string AdBehaviorProfileData::Serialize() const { return ToJson(*this); }

}  // namespace millrace::Veltro
