#pragma once

#include <optional>
#include <string>

#include "services/ab/ab_config.h"

namespace millrace::Veltro {

// The half of ABManager with which a developer forces a group, single parameters or the version of
// the first install. They are kept in the store, and count only in developer mode.
class ABTestOverrides {
 public:
  // An empty text clears the override.
  static void SetTestOverrideGroup(const std::string& group);
  static void ClearTestOverrideGroup();
  static std::optional<std::string> GetTestOverrideGroupOrNull();

  static void SetTestOverrideFirstVersion(const std::string& version);
  static void ClearTestOverrideFirstVersion();
  static std::string EffectiveFirstAppVersion();

  // Takes effect at once.
  void SetTestOverrideParam(const std::string& key, const std::string& value);
  void ClearTestOverrideParams();
  // Reads the stored parameter overrides; outside developer mode it drops them.
  void LoadTestOverridesForLocalMode();
  std::optional<std::string> FindTestOverrideParam(const std::string& key) const;

 protected:
  static std::string StoredTestOverrideParams();

 private:
  TextMap testOverrideParams_;
};

}  // namespace millrace::Veltro
