/*
 * Shares out the slots of the pile through one global map of zones, while each log remembers its
 * own zone and slot. Enter gives a log a slot or makes it wait, TryMoveToPileZone moves it on, and
 * Release hands back whatever it holds.
 */
#include "world/river/river_pile_place.h"

#include <bitset>
#include <map>

#include "engine/core/global.h"
#include "engine/math/math.h"

namespace millrace {
namespace {

struct PileZone {
  // Waiting logs count against the limit too, so the count can pass it: eight taken slots and two
  // waiting logs make 10.
  int WoodCount() const { return static_cast<int>(slots.count()) + waiting; }

  std::bitset<RiverPilePlace::PILE_MAX_WOOD_PER_ZONE> slots;
  int waiting = 0;
};

using PileZones = std::map<int, PileZone>;

PileZone& Zone(int index) { return Global<PileZones>()[index]; }

}  // namespace

int RiverPilePlace::GetPileZoneIndex(float z) {
  // A z of 24.6 is 2.6 zones past the start and so in zone 2, whose centre is at 24.5.
  return std::max(0, FloorToInt((z - PILE_ZONE_START_Z) / PILE_ZONE_LENGTH));
}

float RiverPilePlace::GetPileZoneCenterWorldZ(int zone) {
  return PILE_ZONE_START_Z + (static_cast<float>(zone) + 0.5f) * PILE_ZONE_LENGTH;
}

int RiverPilePlace::GetPileZoneWoodCount(int zone) { return Zone(zone).WoodCount(); }

void RiverPilePlace::Enter(float z) {
  Release();
  const int zone = GetPileZoneIndex(z);
  if (z <= PILE_ZONE_START_Z || TryOccupy(zone)) return;
  zone_ = zone;
  ++Zone(zone).waiting;
}

std::optional<float> RiverPilePlace::TryMoveToPileZone(float z) {
  if (z <= PILE_ZONE_START_Z) {
    Release();
    return z;
  }
  const int zone = GetPileZoneIndex(z);
  // A log never gives up a slot to go back: with a slot in zone 5, a z of 24.6 sends it to that
  // zone's centre at 27.5.
  if (slot_ && zone <= *zone_) return zone == *zone_ ? z : GetPileZoneCenterWorldZ(*zone_);
  if (TryOccupy(zone)) return z;
  for (int ahead = zone + 1; ahead <= zone + PILE_FORWARD_SEARCH_ZONE_COUNT; ++ahead) {
    if (TryOccupy(ahead)) return GetPileZoneCenterWorldZ(ahead);
  }
  return std::nullopt;
}

bool RiverPilePlace::TryOccupy(int zone) {
  PileZone& target = Zone(zone);
  if (target.WoodCount() >= PILE_MAX_WOOD_PER_ZONE) return false;
  // The old place is given up only once the new zone has room, so a failed try leaves the log
  // where it was.
  Release();
  // A seed of 13 tries slot 5 first, then 6, 7, 0 and so on. The count was below eight, so the
  // loop finds a free slot.
  int slot = seed % PILE_MAX_WOOD_PER_ZONE;
  while (target.slots[slot]) slot = (slot + 1) % PILE_MAX_WOOD_PER_ZONE;
  target.slots.set(slot);
  zone_ = zone;
  slot_ = slot;
  return true;
}

void RiverPilePlace::Release() {
  // The destructor comes here too, so the shared zones are looked up before they are used.
  if (zone_ && FindGlobal<PileZones>()) {
    if (slot_) {
      Zone(*zone_).slots.reset(*slot_);
    } else {
      --Zone(*zone_).waiting;
    }
  }
  zone_ = slot_ = std::nullopt;
}

float RiverPilePlace::ShareAcross() const {
  return static_cast<float>(slot_.value_or(0) + 1) / (PILE_MAX_WOOD_PER_ZONE + 1);
}

}  // namespace millrace
