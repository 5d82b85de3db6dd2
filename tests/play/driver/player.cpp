/*
 * Plays the game as a finger would: finds where nodes are on the screen, feeds pointer and wheel
 * input and steps the session so that the game reacts. Points are fractions of the screen and
 * become pixels only where input is fed or the UI is asked what lies there. Taps and drags go
 * through Point and end with the finger lifted, so that the next one starts afresh. Monkey and
 * Leave are built from these same actions.
 */
#include "play/driver/player.h"

#include "engine/core/frame_time.h"
#include "engine/core/host.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/pointer_target.h"
#include "engine/ui/controls/ui_pointer.h"
#include "play/driver/failure.h"
#include "play/driver/game_state.h"
#include "play/driver/scene_path.h"

namespace millrace::play {
namespace {

constexpr int kPressFrames = 3;
constexpr int kDragFrames = 15;
constexpr double kLookSeconds = 10;
constexpr double kLeaveSeconds = 60;
constexpr int kFramesBetweenExits = 20;
constexpr std::string_view kFinger = "Win_GuideWindow/Root/Boss/imgMask/Click";

// A UI node counts by its rectangle and a world object by its collider, but only while that runs;
// otherwise the node's own position has to do.
Vec3 CenterOf(const Node& node) {
  if (const Handle<RectTransform> rect = node.Get<RectTransform>()) return rect->WorldCenter();
  const Handle<Collider> collider = node.GetInChildren<Collider>();
  return collider && collider->IsRunning() ? collider->Shape().center : node.Position();
}

// The search starts at the parent, so a mask on the node itself does not count.
bool IsClippedAway(const Node& node, Vec2 pixel) {
  for (Handle<Node> above = node.Parent(); above; above = above->Parent()) {
    if (above->Get<RectMask>() && !RectTransform::Of(*above).ScreenRect().Contains(pixel))
      return true;
  }
  return false;
}

bool IsExit(const Node& node) {
  constexpr std::string_view kExits[] = {"btnClose", "btn_close", "btnOK", "btnNo", "btnSkip"};
  return std::ranges::count(kExits, PlainName(node)) > 0;
}

// Controls that nothing covers, and world objects that may take a tap.
std::vector<Vec2> FindTapTargets(bool exitsOnly = false) {
  std::vector<Vec2> points;
  ForEachActive(Scene::Top(), [&](const Node& node) {
    if (exitsOnly && !IsExit(node)) return;
    const bool isControl = node.Get<PointerTarget>();
    if (!isControl && (!node.Get<Collider>() || node.Get<Rigidbody>())) return;
    const std::optional<Vec2> point = Player::Locate(node);
    if (!point) return;
    const std::vector<UiHit> hits = UiPointer::RaycastAll(*point * Host::Get().screenSize);
    // A control must be hit first itself, or through a node under it, such as a button's label. A
    // world object passes when no UI lies over it, or when the front hit is under the object
    // itself.
    if (hits.empty() ? !isControl : hits.front().node->IsUnder(&node)) points.push_back(*point);
  });
  return points;
}

}  // namespace

std::optional<Vec2> Player::Locate(const Node& node) {
  const Handle<Canvas> canvas = Canvas::Of(node);
  const Handle<Camera> camera = canvas ? canvas->GetCamera() : Camera::Main();
  const Vec3 scale = node.WorldScale();
  // A node scaled to nothing is out of sight, even if its centre is on the screen.
  if (!camera || scale.x == 0 || scale.y == 0) return std::nullopt;
  const Vec2 point = camera->WorldToViewport(CenterOf(node));
  const bool seen =
      Rect{{0, 0}, {1, 1}}.Contains(point) && !IsClippedAway(node, point * Host::Get().screenSize);
  return seen ? std::optional(point) : std::nullopt;
}

void Player::Point(Vec2 point, bool held, int frames) {
  Input::Get().FeedPointer(point * Host::Get().screenSize, held);
  session_.Step(frames);
}

void Player::Tap(Vec2 point) {
  Point(point, true, kPressFrames);
  Point(point, false, 2);
}

void Player::Tap(const Node& node) {
  const std::optional<Vec2> point = Locate(node);
  if (!point) Fail("expected '{}' on the screen, found it out of sight", node.Path());
  Tap(*point);
}

void Player::Drag(Vec2 from, Vec2 to) {
  for (int frame = 0; frame <= kDragFrames; ++frame) {
    Point(Lerp(from, to, static_cast<float>(frame) / kDragFrames), true, 1);
  }
  // The finger rests at the end before it lifts, so that the drag does not end in full motion.
  Point(to, true, kPressFrames);
  Point(to, false, 2);
}

void Player::Zoom(int steps) {
  Point({0.5f, 0.5f}, false, 1);
  // For -3 the step goes 0, -1, -2, which is three turns of the wheel by -1. Zero turns nothing.
  for (int step = 0; step != steps; step += steps > 0 ? 1 : -1) {
    Input::Get().FeedWheel(steps > 0 ? 1 : -1);
    session_.Step(kPressFrames);
  }
}

void Player::Look(Vec3 point) {
  const Handle<Camera> camera = Camera::Main();
  if (!camera) Fail("expected a camera, found none");
  TurnCameraTo(point);
  const auto pose = [&] { return Vec4(camera->GetNode().Position(), camera->orthographicSize); };
  const double giveUpAt = FrameTime::UnscaledNow() + kLookSeconds;
  // The camera rests once its position and size together change by less than 0.001 over 3 frames.
  // The limit uses unscaled time, so it also runs out while the game's time is slowed or stopped.
  for (Vec4 before = pose(); FrameTime::UnscaledNow() < giveUpAt; before = pose()) {
    session_.Step(kPressFrames);
    if (glm::distance(before, pose()) < 1e-3f) return;
  }
  Fail("expected the camera to rest, found it still moving after {} s", kLookSeconds);
}

void Player::Look(const Node& node) { Look(CenterOf(node)); }

void Player::Monkey(double seconds) {
  for (const double end = FrameTime::UnscaledNow() + seconds; FrameTime::UnscaledNow() < end;) {
    ActAtRandom();
    // Mostly faster than a window can open or close, which is where the faults are.
    session_.Step(random_.Range(0, random_.Value() < 0.7f ? 15 : 90));
  }
}

// Of 100 acts about 4 zoom, 12 drag, 6 tap anywhere and 78 tap a target, or anywhere if there is
// none. Range leaves out its upper end, as the index below needs, so the zoom goes from -4 to 4.
void Player::ActAtRandom() {
  const float dice = random_.Value();
  if (dice < 0.04f) return Zoom(random_.Range(-4, 5));
  const Vec2 point = RandomPoint();
  if (dice < 0.16f) return Drag(point, RandomPoint());
  const std::vector<Vec2> targets = dice < 0.22f ? std::vector<Vec2>{} : FindTapTargets();
  Tap(targets.empty() ? point : targets[random_.Range(0, static_cast<int>(targets.size()))]);
}

void Player::Leave() {
  const double giveUpAt = session_.SecondsPlayed() + kLeaveSeconds;
  // The limit is tested only while something still holds the player, so a way out found late still
  // counts.
  while (const std::optional<std::string> hold = WhatHoldsThePlayer()) {
    if (session_.SecondsPlayed() > giveUpAt) Fail("expected a way out, found {}", *hold);
    TryAnExit();
    session_.Step(kFramesBetweenExits);
  }
}

void Player::TryAnExit() {
  // The guide's finger comes first, then an exit button, then a random act. Choosing among the
  // exits at random keeps one that does nothing from blocking the way.
  for (const Node* finger : FindAll(kFinger)) {
    if (const std::optional<Vec2> point = Locate(*finger)) return Tap(*point);
  }
  const std::vector<Vec2> exits = FindTapTargets(true);
  exits.empty() ? ActAtRandom() : Tap(exits[random_.Range(0, static_cast<int>(exits.size()))]);
}

// Braces evaluate from left to right, so x is drawn before y with any compiler.
Vec2 Player::RandomPoint() { return {random_.Value(), random_.Value()}; }

}  // namespace millrace::play
