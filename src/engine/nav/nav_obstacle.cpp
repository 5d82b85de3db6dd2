/*
 * Lists an obstacle in the roster of its type while it is enabled, and describes its footprint as
 * two fields.
 */
#include "engine/nav/nav_obstacle.h"

#include "engine/core/roster.h"
#include "engine/resources/fields.h"

namespace millrace {

const RegisterComponent<NavObstacle> kNavObstacle;

void NavObstacle::Describe(Fields& field) {
  field("size", size);
  field("center", center);
}

void NavObstacle::OnEnable() { Roster<NavObstacle>::Join(this); }
void NavObstacle::OnDisable() { Roster<NavObstacle>::Leave(this); }

}  // namespace millrace
