#pragma once

#include <optional>

namespace millrace {

// A drifting log's place in the pile at the river's end. From PILE_ZONE_START_Z on, the river is
// cut into zones of eight slots abreast, which all logs share. A log has one slot, or waits in a
// zone that was full when it got there, or is not in the pile at all.
class RiverPilePlace {
 public:
  static constexpr float PILE_ZONE_START_Z = 22;
  static constexpr float PILE_ZONE_LENGTH = 1;
  static constexpr int PILE_MAX_WOOD_PER_ZONE = 8;
  static constexpr int PILE_FORWARD_SEARCH_ZONE_COUNT = 24;

  static int GetPileZoneIndex(float z);
  static float GetPileZoneCenterWorldZ(int zone);
  // Those that wait there count too.
  static int GetPileZoneWoodCount(int zone);

  RiverPilePlace() = default;
  RiverPilePlace(const RiverPilePlace&) = delete;
  ~RiverPilePlace() { Release(); }

  // Takes a slot where the log is, or waits there if none is free.
  void Enter(float z);
  // Moves up to `z`, or on to the first zone beyond it that has room; never back. Gives the z to
  // head for, or nothing when the log has to stay where it is.
  std::optional<float> TryMoveToPileZone(float z);
  void Release();

  bool IsWaiting() const { return zone_ && !slot_; }
  // How far across the river its slot lies, between 0 and 1.
  float ShareAcross() const;

  int seed = 0;  // Picks the slot that it tries first.

 private:
  bool TryOccupy(int zone);

  std::optional<int> zone_;
  std::optional<int> slot_;
};

}  // namespace millrace
