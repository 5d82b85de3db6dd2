#pragma once

#include <optional>
#include <vector>

#include "services/analytics/pending_events.h"

namespace millrace::Veltro {

// Gathers ad revenue toward five thresholds, each with a sum of its own in the store. A crossed
// threshold starts again from 0 and becomes an event, which each service gets exactly once, in this
// run or a later one.
class AdRevenueThresholds {
 public:
  // US dollars.
  void Add(double revenue);
  // Keeps the event in the store, and offers it to the services at once.
  void LogRevenueEvent(const std::string& name, double totalRevenue);
  void Flush();

 private:
  // Read on first use. A stored list that cannot be read is logged and left out.
  std::vector<PendingRevenueEvent>& Pending();

  std::optional<std::vector<PendingRevenueEvent>> pending_;
};

}  // namespace millrace::Veltro
