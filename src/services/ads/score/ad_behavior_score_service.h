#pragma once

#include "foundation/singletons/singleton.h"
#include "services/ads/score/ad_behavior_profile_data.h"
#include "services/sdk/mediation_sdk.h"

namespace millrace::Veltro {

// Scores how well the player puts up with ads, and stretches the pause between interstitials for
// those who do so poorly. Every change to the profile is saved at once.
class AdBehaviorScoreService : public Singleton<AdBehaviorScoreService> {
 public:
  static constexpr std::string_view AD_BEHAVIOR_PROFILE_KEY = "SDKBundle_AD_BEHAVIOR_PROFILE";

  // Null while the settings have the tiering off.
  static AdBehaviorScoreService* IfEnabled();

  // A stored profile that cannot be read is logged, and an empty one used.
  AdBehaviorScoreService();

  void OnColdStart();
  // None and AdLeaveGame are ignored.
  void AddLivingDaysAdRecord(LivingDaysAdActionType action);
  void RecordAdPlay();
  // An ad counts as incomplete from its start until RecordAdCompleted.
  void RecordAdPlayIncomplete() { RecordAdPlay(); }
  void RecordAdCompleted();
  void IncrementSessionInterstitialShown() { ++sessionInterstitialShownCount_; }

  // These four find out whether a click on an ad took the player out of the game.
  void OnAdClicked(AdFormat format, const AdInfo& info);
  void OnEnginePause();
  void OnNativeBackground();
  void OnForegroundReturn();

  // Whole seconds.
  float GetCurrentInterstitialCooldown() const;
  float GetAdCompletedRate() const { return profile_.adCompletedRate; }
  int GetLivingDaysAdActionScore() const { return profile_.livingDaysAdActionScore; }

 private:
  void RecalculateScore();
  void UpdateCompletedRate();
  // The newest sample that is neither completed nor locked; null when there is none.
  AdCompletedSample* LatestOpenSample();
  void LockLatestIncompleteSample();
  // Null unless a click is recent enough to have caused a pause.
  AdClickJumpCandidate* RecentClick();
  void ResolvePendingAdClickJump(const AdClickJumpCandidate& click);
  void Save() const;

  AdBehaviorProfileData profile_;
  int sessionInterstitialShownCount_ = 0;
};

}  // namespace millrace::Veltro
