/*
 * Converts lists of pending events to JSON text and back, one store key for each list. The
 * templates live here and not in the header because the JSON library is meant for .cpp files only.
 * They are therefore instantiated at the end for the two record types.
 */
#include "services/analytics/pending_events.h"

#include <boost/describe/class.hpp>

#include "engine/store/prefs.h"
#include "services/core/record_json.h"
#include "services/core/stored.h"

namespace millrace::Veltro {

// The names listed here become the JSON keys. After a rename, a value saved under the old name is
// ignored and the member keeps its default.
BOOST_DESCRIBE_STRUCT(PendingLtvEvent, (),
                      (SchemaVersion, RequiredPlatforms, EventName, TotalLtv, FacebookSent,
                       AppsFlyerSent, GameAnalyticsSent))
BOOST_DESCRIBE_STRUCT(PendingRevenueEvent, (),
                      (SchemaVersion, RequiredPlatforms, EventName, TotalRevenue, FirebaseSent,
                       AppsFlyerSent, FacebookSent, GameAnalyticsSent))

template <class Record>
struct PendingEventCollection {
  std::vector<Record> Events;

  BOOST_DESCRIBE_CLASS(PendingEventCollection, (), (Events), (), ())
};

template <class Record>
std::vector<Record> LoadPendingEvents(std::string_view key) {
  const std::string json = Prefs::GetString(key);
  // An empty text is no JSON, and the parser would throw on it.
  if (json.empty()) return {};
  return FromJson<PendingEventCollection<Record>>(json).Events;
}

template <class Record>
void SavePendingEvents(std::string_view key, const std::vector<Record>& events) {
  if (events.empty()) return ForgetDurably(key);
  StoreDurably(key, ToJson(PendingEventCollection<Record>{events}));
}

// Another record type needs its own pair of lines here, or its callers will not link.
template std::vector<PendingLtvEvent> LoadPendingEvents(std::string_view);
template std::vector<PendingRevenueEvent> LoadPendingEvents(std::string_view);
template void SavePendingEvents(std::string_view, const std::vector<PendingLtvEvent>&);
template void SavePendingEvents(std::string_view, const std::vector<PendingRevenueEvent>&);

}  // namespace millrace::Veltro
