/*
 * Takes a path from the floor's data and resolves it on Awake, so the handle is of use only after
 * that.
 */
#include "floors/harvest/truck_ani_get_proxy.h"

#include "engine/anim/animator.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {

const RegisterComponent<TruckAniGetProxy> kTruckAniGetProxy;

void TruckAniGetProxy::Describe(Fields& field) { field("truckArmAni", path_); }

void TruckAniGetProxy::Awake() { truckArmAni = GetNode().Require<Animator>(path_); }

}  // namespace millrace
