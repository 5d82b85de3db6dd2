/*
 * Reads the platform's age answer as a status and as text for the log. The status stays an
 * optional number that is compared with the VerificationStatus members, so an absent or unfamiliar
 * value matches none of them.
 */
#include "services/gate/age_signals_result.h"

#include <fmt/format.h>

namespace millrace::Veltro {

std::string BoundText(std::optional<int> bound) { return bound ? std::to_string(*bound) : "null"; }

std::optional<VerificationStatus> AgeSignalsResult::GetVerificationStatus() const {
  for (const VerificationStatus status : EnumMembers<VerificationStatus>()) {
    if (Is(status)) return status;
  }
  return std::nullopt;
}

// The order decides: a verified adult is shown as such even with bounds, and an upper bound of 12
// alone gives "0-12". An unfamiliar status number without bounds gives "N/A".
std::string AgeSignalsResult::GetAgeRangeDescription() const {
  if (IsVerifiedAdult()) return "18+ (Verified)";
  if (ageUpper) return fmt::format("{}-{}", ageLower.value_or(0), *ageUpper);
  if (ageLower) return fmt::format("{}+", *ageLower);
  return GetVerificationStatus() ? StatusText() : "N/A";
}

std::string AgeSignalsResult::StatusText() const {
  return userStatus ? EnumName(VerificationStatus{*userStatus}) : "null";
}

std::string AgeSignalsResult::ToString() const {
  return fmt::format("AgeSignalsResult[Status={}, Age={}-{}]", StatusText(), BoundText(ageLower),
                     BoundText(ageUpper));
}

std::string AgeSignalsError::ToString() const {
  return fmt::format("AgeSignalsError[Code={}, Message={}]", errorCode, errorMessage);
}

}  // namespace millrace::Veltro
