/*
 * Declares the interfaces of two attribution services, each with its own start configuration, and
 * the ad revenue record that both accept. Callers hold no implementation, only these abstract
 * types.
 */
#pragma once

// The two services that tell which campaign brought a player, and what that player earned.

#include <chrono>
#include <string>

#include "services/sdk/event_value.h"

namespace millrace::Veltro {

struct AdRevenueRecord {
  std::string mediationPlatform;
  std::string networkName;
  std::string currency;
  double revenue = 0;
  // An ordered list, not a map, so a repeated name is kept as a second entry.
  TextProperties details;
};

class InstallAttributionSdk {
 public:
  struct Config {
    std::string devKey;
    bool debug = false;
    // Braces start this at zero; a bare duration member would be left uninitialized.
    std::chrono::milliseconds deepLinkTimeout{};
  };

  virtual ~InstallAttributionSdk() = default;

  virtual void Start(const Config& config) = 0;
  // Takes text only, so typed event values must be converted first, unlike in the second service.
  virtual void SendEvent(const std::string& name, const TextProperties& properties) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
  virtual void SetUninstallToken(const std::string& token) = 0;
};

class SecondAttributionSdk {
 public:
  struct Config {
    std::string apiKey;
    std::string apiSecret;
    std::string appEventsAppId;
  };

  virtual ~SecondAttributionSdk() = default;

  // Replaces an earlier value.
  virtual void SetGlobalProperty(const std::string& name, const std::string& value) = 0;
  virtual void Start(const Config& config) = 0;
  virtual void SendEvent(const std::string& name, const EventProperties& properties) = 0;
  virtual void LogAdRevenue(const AdRevenueRecord& record) = 0;
};

}  // namespace millrace::Veltro
