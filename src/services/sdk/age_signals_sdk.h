#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace millrace::Veltro {

// What the platform shares about the player's age. Any of it may be withheld.
struct AgeSignals {
  std::optional<int> userStatus;
  std::optional<int> ageLower;
  std::optional<int> ageUpper;
  std::optional<std::string> installId;
  std::optional<std::int64_t> mostRecentApprovalDate;  // Unix milliseconds.
};

struct AgeSignalsFailure {
  std::string className;
  std::string message;
  std::optional<int> errorCode;
};

// The platform's service that tells an adult from a supervised minor.
class AgeSignalsSdk {
 public:
  virtual ~AgeSignalsSdk() = default;

  virtual void CreateManager() = 0;
  // One of the two is called, on any thread.
  virtual void Check(std::function<void(AgeSignals)> onSuccess,
                     std::function<void(AgeSignalsFailure)> onFailure) = 0;
};

}  // namespace millrace::Veltro
