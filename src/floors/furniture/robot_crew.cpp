/*
 * Sends robots between a rack and the piece under construction. AutoFetch picks an empty-handed
 * idle robot and AutoDeliver one that holds a part, each on its own timer. What a robot carries
 * changes only on arrival, where the rack or the piece is asked again, because other robots work
 * on the same stock meanwhile.
 */
#include "floors/furniture/robot_crew.h"

#include "engine/core/frame_time.h"
#include "engine/math/random.h"
#include "floors/build_view_base.h"

namespace millrace {
namespace {

constexpr float kCooldown = 0.3f;
constexpr float kCooldownJitter = 0.1f;

// Runs the timer, and starts it again when it is due.
bool IsDue(float& timer) {
  timer += FrameTime::Delta();
  if (timer < kCooldown) return false;
  // The remainder is dropped and the start varies: from -0.1 the next turn takes 0.4 s, from 0.1
  // it takes 0.2 s.
  timer = Rng().Range(-kCooldownJitter, kCooldownJitter);
  return true;
}

}  // namespace

RobotCrew::RobotCrew(const Job& job, BuildViewBase& station, BuildView5_BuildArea& area)
    : job_(job),
      station_(station),
      area_(area),
      pickUp_(station.ItemGO->Require(job.pickUp)),
      fetchTime_(kCooldown),
      deliverTime_(kCooldown) {
  const std::vector<Handle<Node>> dropPoints = station.ItemGO->Require(job.dropPoints)->Children();
  for (const Handle<Node>& child : station.ItemGO->Require(job.robots)->Children()) {
    if (child->Name().find("Robotic") == std::string::npos) continue;
    auto robot = std::make_unique<RoboticView>(child);
    robot->jumpDuration = job.jumpDuration;
    robot->ClearData();
    // The index counts the robots kept so far, so a skipped child uses up no drop point.
    members_.push_back({std::move(robot), dropPoints.at(members_.size())});
  }
}

void RobotCrew::AutoFetch() {
  // IsDue comes first and restarts the timer even if the rack is empty or no robot is free, so a
  // missed turn waits for the next one.
  if (!IsDue(fetchTime_) || !station_.HasRes(job_.group)) return;
  const Member* member = FindIdle(false);
  if (!member) return;
  RoboticView& robot = *member->robot;
  // The callback may keep this reference because the robot lives on the heap, whatever happens to
  // the vector that owns it.
  robot.MoveToTarget(pickUp_, [this, &robot] {
    // Another robot may have taken the last one meanwhile.
    if (!station_.TryRemoveWood(job_.group)) return;
    robot.SetHasItem(true);
    robot.StartClampWork();
  });
}

void RobotCrew::AutoDeliver() {
  if (!IsDue(deliverTime_) || !area_.Needs(job_.part)) return;
  const Member* member = FindIdle(true);
  if (!member) return;
  RoboticView& robot = *member->robot;
  robot.MoveToTarget(member->dropPoint, [this, &robot] {
    // If another robot placed the last part first, this one keeps its own and can deliver it to
    // the next piece.
    if (area_.AddProgress(job_.part)) robot.SetHasItem(false);
  });
}

const RobotCrew::Member* RobotCrew::FindIdle(bool holding) const {
  const auto found = std::ranges::find_if(members_, [holding](const Member& member) {
    const RoboticView& robot = *member.robot;
    return robot.ItemGO->ActiveSelf() && robot.IsIdle() && robot.HasItem() == holding;
  });
  return found == members_.end() ? nullptr : &*found;
}

}  // namespace millrace
