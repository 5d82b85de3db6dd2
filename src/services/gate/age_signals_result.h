#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/names.h"
#include "services/sdk/age_signals_sdk.h"

namespace millrace::Veltro {

BOOST_DEFINE_ENUM_CLASS(VerificationStatus, Verified, Supervised, SupervisedApprovalPending,
                        SupervisedApprovalDenied, Unknown, Declared)

// The platform's answer about the player's age, and what it means.
struct AgeSignalsResult : AgeSignals {
  bool HasSharedStatus() const { return userStatus.has_value(); }
  bool HasAgeBounds() const { return ageLower || ageUpper; }
  // Nothing for a status that is absent or none of the known ones.
  std::optional<VerificationStatus> GetVerificationStatus() const;

  bool IsVerifiedAdult() const { return Is(VerificationStatus::Verified); }
  bool IsSupervised() const {
    return Is(VerificationStatus::Supervised) || RequiresParentalApproval();
  }
  bool RequiresParentalApproval() const {
    return Is(VerificationStatus::SupervisedApprovalPending) ||
           Is(VerificationStatus::SupervisedApprovalDenied);
  }
  bool IsDeclared() const { return Is(VerificationStatus::Declared); }
  bool IsUnknown() const { return Is(VerificationStatus::Unknown); }

  // "18+ (Verified)", "13-15", "16+", "0-12", the status's name, or "N/A".
  std::string GetAgeRangeDescription() const;
  // The status's name, an unknown one's number, or "null".
  std::string StatusText() const;
  std::string ToString() const;

  std::int64_t timestamp = 0;  // When it came, in Unix milliseconds.

 private:
  bool Is(VerificationStatus status) const { return userStatus == static_cast<int>(status); }
};

struct AgeSignalsError {
  static constexpr int SDK_VERSION_OUTDATED = -10;

  bool IsSdkVersionOutdated() const { return errorCode == SDK_VERSION_OUTDATED; }
  bool IsRetryable() const { return errorCode >= -8 && errorCode <= -1; }
  std::string ToString() const;

  int errorCode = 0;
  std::string errorMessage;
};

// The number, or "null".
std::string BoundText(std::optional<int> bound);

}  // namespace millrace::Veltro
