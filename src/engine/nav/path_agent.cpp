#include "engine/nav/path_agent.h"

#include "engine/core/frame_time.h"
#include "engine/core/roster.h"
#include "engine/nav/local_avoidance.h"
#include "engine/nav/path_requester.h"
#include "engine/resources/fields.h"
#include "engine/scene/node.h"

namespace millrace {
namespace {

// A long frame is walked in several strides, so that it cuts no corners.
constexpr float kMaxStrideSeconds = 0.02f;
// It plans to brake with this share of its acceleration, and keeps the rest for steering.
constexpr float kBrakingShare = 0.7f;
// Nearer to its goal than this it makes way for nobody.
constexpr float kFinalApproach = 1;
// How far into the margin along an edge it may stray.
constexpr float kMaxStray = NavMesh::kEdgeMargin / 2;
// How far on a drift that strays further must be back within that.
constexpr float kCornerLookahead = NavMesh::kEdgeMargin;

// How far a point lies from the ground, level, because a path keeps its height over the bumps
// between its corners; none when that is more than twice the margin.
std::optional<float> Stray(Vec3 point) {
  const std::optional<Vec3> ground = NavMesh::Nearest(point, 2 * NavMesh::kEdgeMargin);
  if (!ground) return std::nullopt;
  return Length(Flat(*ground - point));
}

// Making way takes an agent off its path, and the way back may lead across a corner of the water.
// It is drawn toward the path, not toward the nearest ground, which would pin it for good behind
// anything that stands between the two. One that is well off the mesh was put there, and is left to
// walk back. So is one whose path runs where the ground is no more, as a path found before a new
// cut-out does: drawn back to the point beside it, it would tread on the spot for good.
Vec3 KeptOnGround(Vec3 position, Vec3 onPath) {
  const std::optional<float> strayed = Stray(position);
  if (!strayed || *strayed <= kMaxStray) return position;
  const std::optional<float> pathStrayed = Stray(onPath);
  if (!pathStrayed || *pathStrayed > kMaxStray) return position;
  return MoveTowards(position, onPath, *strayed - kMaxStray);
}

}  // namespace

const RegisterComponent<PathAgent> kPathAgent;

void PathAgent::Describe(Fields& field) {
  field("radius", radius);
  field("maxSpeed", maxSpeed);
  field("maxAcceleration", maxAcceleration);
  field("rotationSpeed", rotationSpeed);
  field("nextWaypointDistance", nextWaypointDistance);
  field("endReachedDistance", endReachedDistance);
  field("canMove", canMove);
  field.Check(nextWaypointDistance > 0, "nextWaypointDistance must be above 0");
  field.Check(maxSpeed >= 0 && maxAcceleration >= 0, "a limit cannot be negative");
}

void PathAgent::OnEnable() { Roster<PathAgent>::Join(this); }

void PathAgent::OnDisable() {
  Roster<PathAgent>::Leave(this);
  path_.reset();
  velocity_ = kZero;
  reached_ = pathPending_ = false;
  drift_.reset();
}

void PathAgent::SetPath(const NavPath& path) {
  destination = path.requestedEnd;
  travelled_ = 0;
  reached_ = pathPending_ = false;
  path_.reset();
  if (!path.error && !path.points.empty()) path_.emplace(path.points);
}

void PathAgent::SearchPath() {
  pathPending_ = true;
  const auto follow = Guard(this, [this](const NavPath& path) {
    if (pathPending_) SetPath(path);
  });
  GetNode().GetOrAdd<PathRequester>()->Request(GetNode().Position(), destination, follow);
}

void PathAgent::MoveAll() {
  const float seconds = FrameTime::Delta();
  if (seconds <= 0) return;
  for (PathAgent* agent : Roster<PathAgent>::Members()) agent->Move(seconds);
}

void PathAgent::Move(float seconds) {
  const std::optional<Vec3> drift = std::exchange(drift_, std::nullopt);
  if (!canMove || !path_) {
    velocity_ = kZero;
    return;
  }
  if (drift) return Drift(*drift, seconds);
  Node& node = GetNode();
  const Handle<LocalAvoidance> avoidance = node.Get<LocalAvoidance>();
  const bool avoids = avoidance && avoidance->IsRunning();
  const Vec3 sidestep = avoids ? Sidestep(*avoidance) : kZero;
  const int strides = CeilToInt(seconds / kMaxStrideSeconds);
  Vec3 position = node.Position();
  for (int i = 0; i < strides; ++i) {
    position = Stride(position, sidestep, seconds / static_cast<float>(strides));
    if (avoids && !reached_) position = KeptOnGround(position, path_->At(travelled_));
  }
  node.SetPosition(position);

  if (reached_ || Normalized(velocity_) == kZero) return;
  node.SetRotation(
      RotateTowards(node.Rotation(), LookRotation(velocity_), rotationSpeed * seconds));
}

// It may drift so far as it strays no further off the ground than it is already, or than it may.
// Round a corner of the ground, the drift may lead further into the margin for a moment, never
// through all of it, where a little way on it is back within the limit: refused there, one that
// steps round the corner would stand for as long as it is asked.
void PathAgent::Drift(Vec3 velocity, float seconds) {
  Node& node = GetNode();
  const Vec3 from = node.Position();
  const Vec3 to = from + velocity * seconds;
  const float limit = std::max(Stray(from).value_or(0.f), kMaxStray);
  const std::optional<float> strayed = Stray(to);
  const auto within = [limit](std::optional<float> stray) { return stray && *stray <= limit; };
  const bool roundCorner = strayed && *strayed <= NavMesh::kEdgeMargin &&
                           within(Stray(to + Normalized(velocity) * kCornerLookahead));
  velocity_ = within(strayed) || roundCorner ? velocity : kZero;
  if (velocity_ == kZero) return;
  node.SetPose(to, RotateTowards(node.Rotation(), LookRotation(velocity), rotationSpeed * seconds));
}

Vec3 PathAgent::Sidestep(LocalAvoidance& avoidance) const {
  if (path_->Length() - travelled_ < kFinalApproach) return kZero;
  const Vec3 course = path_->At(travelled_ + nextWaypointDistance) - path_->At(travelled_);
  return avoidance.Sidestep(Normalized(Flat(course)), radius);
}

// It steers for a point that slides along the path ahead of it.
Vec3 PathAgent::Stride(Vec3 position, Vec3 sidestep, float seconds) {
  const Vec3 abreast = path_->At(travelled_);
  const Vec3 course = Normalized(Flat(path_->At(travelled_ + nextWaypointDistance) - abreast));
  travelled_ += std::max(glm::dot(position - abreast, course), 0.f);

  const float ahead = travelled_ + nextWaypointDistance;
  const Vec3 toWaypoint = Flat(path_->At(ahead) - position);
  const float remaining = Length(toWaypoint) + std::max(path_->Length() - ahead, 0.f);
  reached_ = reached_ || remaining <= endReachedDistance;

  const float brakingSpeed = std::sqrt(2 * kBrakingShare * maxAcceleration * remaining);
  const float speed = std::min({maxSpeed, brakingSpeed, remaining / seconds});
  const Vec3 wanted = Normalized(Normalized(toWaypoint) + sidestep) * speed;
  velocity_ = MoveTowards(velocity_, wanted, maxAcceleration * seconds);
  return WithY(position + velocity_ * seconds, path_->At(travelled_).y);
}

}  // namespace millrace
