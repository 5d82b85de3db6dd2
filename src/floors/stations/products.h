#pragma once

// What happens to a product at every station: it is paid for, and at the end of its belt it goes
// on to the next station or into the river.

#include <memory>

#include "foundation/view/general_view_fly_ani_ver.h"
#include "foundation/view/trans_data.h"

namespace millrace {

class BuildViewBase;
class WoodInConveyorViewBase;

// Pays the station's single gain, shows the amount at `textPos` and counts the product toward the
// achievements.
void PayForProduct(const BuildViewBase& station, Vec3 textPos);

// The live station on that floor of the same factory; null while it has none.
BuildViewBase* FindStation(const BuildViewBase& neighbour, int localFloorID);

// Reserves and lands one item in a group of that floor's station. False when there is no room, or
// no station.
bool TryHandOver(const BuildViewBase& from, int localFloorID, int group);

// Throws a worthless copy of the item, `colSize` long, toward its position + `offset`.
void ThrowInRiver(const BuildViewBase& from, const WoodInConveyorViewBase& item, Vec3 offset,
                  float colSize);

// The flight of a pooled "Other/Wood/<model>" from a storage slot into the pose of `target`. The
// caller's flight manager runs it, and gives the model back.
std::unique_ptr<IFlyAni> FlyFromSlot(
    std::string_view model, const TransData& slot, Node& target, float speed, bool useParabola,
    Action onArrived, float midPointHeight = GeneralView_FlyAniVer::kDefaultMidPointHeight);

}  // namespace millrace
