/*
 * Works out a rectangle's size and place from its parent's rectangle, its anchors and its size
 * delta, and passes changes down the tree. Fit does the work: setters reach it through Refit,
 * which looks the parent's rectangle up, and a parent reaches its children's through FitChildren.
 * The position lives in the node alone, and toAnchored_ is what turns it into the anchored
 * position, so the two have to change together when the anchor point moves. fitted_ ends the
 * descent where the rectangle has not changed.
 */
#include "engine/ui/rect_transform.h"

#include "engine/resources/fields.h"
#include "engine/ui/canvas.h"

namespace millrace {
namespace {

// The two anchors of each preset, in the order of the enum.
constexpr Rect kPresets[] = {
    {{0.5f, 0.5f}, {0.5f, 0.5f}},  // Center
    {{0.5f, 1}, {0.5f, 1}},        // Top
    {{0.5f, 0}, {0.5f, 0}},        // Bottom
    {{0, 0.5f}, {0, 0.5f}},        // Left
    {{1, 0.5f}, {1, 0.5f}},        // Right
    {{0, 1}, {0, 1}},              // TopLeft
    {{1, 1}, {1, 1}},              // TopRight
    {{0, 0}, {0, 0}},              // BottomLeft
    {{1, 0}, {1, 0}},              // BottomRight
    {{0, 0}, {1, 1}},              // Fill
    {{0, 0.5f}, {1, 0.5f}},        // FillX
    {{0.5f, 0}, {0.5f, 1}},        // FillY
    {{0, 1}, {1, 1}},              // FillTop
    {{0, 0}, {1, 0}},              // FillBottom
    {{0, 0}, {0, 1}},              // FillLeft
    {{1, 0}, {1, 1}},              // FillRight
};

}  // namespace

const RegisterComponent<RectTransform> kRectTransform;

void Read(const Yaml& yaml, Insets& insets) {
  if (yaml.IsList() && yaml.Items().size() == 2) {
    const auto xy = Read<Vec2>(yaml);
    insets = {xy.x, xy.y, xy.x, xy.y};
  } else {
    const auto sides = Read<Vec4>(yaml);
    insets = {sides[0], sides[1], sides[2], sides[3]};
  }
}

RectTransform& RectTransform::Of(Node& node) {
  if (const auto own = node.Get<RectTransform>()) return *own;
  RectTransform& added = *node.Add<RectTransform>();
  added.SetAnchor(Anchor::Fill);
  return added;
}

void RectTransform::Describe(Fields& field) {
  field("size", sizeDelta_);
  field("anchor", preset_);
  // Emptied as it is used, so that a later Describe does not apply it again by itself. It comes
  // before the single anchor fields, so these can override parts of it.
  if (preset_) Adopt(*std::exchange(preset_, std::nullopt));
  field("anchorMin", anchorMin_);
  field("anchorMax", anchorMax_);
  field("pivot", pivot_);
  // The wanted anchored position waits in toAnchored_: while the node is at 0, AnchoredPosition
  // gives back just this, and the first Fit turns it into a place for the node.
  field("at", toAnchored_);
  field("inset", insets_);
  // Has to follow the anchors and the pivot, as Inset reads both.
  if (insets_) Inset(*std::exchange(insets_, std::nullopt));
  field("ignoreLayout", ignoreLayout);
}

// The pivot goes to the middle of the anchors: FillTop, from (0, 1) to (1, 1), gets (0.5, 1). The
// empty insets clear the size delta on stretched axes alone, so a pinned axis keeps its size.
void RectTransform::Adopt(Anchor preset) {
  const Rect anchors = kPresets[static_cast<int>(preset)];
  anchorMin_ = anchors.min;
  anchorMax_ = anchors.max;
  pivot_ = anchors.Center();
  Inset({});
}

// Changes stretched axes only. With left 10, right 30 and pivot 0.5, the size delta is -40 and the
// anchored x is 10 - 20 = -10. It only sets fields, so a Fit has to follow before the node moves.
void RectTransform::Inset(const Insets& insets) {
  for (int axis = 0; axis < 2; ++axis) {
    if (anchorMin_[axis] == anchorMax_[axis]) continue;
    sizeDelta_[axis] = -(insets.Low() + insets.High())[axis];
    toAnchored_[axis] = (insets.Low() + sizeDelta_ * pivot_)[axis];
  }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Refit();
}

void RectTransform::SetAnchor(Anchor preset) {
  // Back to the state of a template, in which the node holds the anchored position.
  const Vec2 anchored = AnchoredPosition();
  toAnchored_ = {0, 0};
  SetAnchoredPosition(anchored);
  Adopt(preset);
  // Turns the anchored position that the node now holds back into a local one, counted from the
  // new anchor point.
  Refit();
}

void RectTransform::SetPivot(Vec2 pivot) {
  pivot_ = pivot;
  Refit();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
  GetNode().SetLocalPosition({position - toAnchored_, GetNode().LocalPosition().z});
}

void RectTransform::SetSizeDelta(Vec2 delta) {
  if (std::exchange(sizeDelta_, delta) != delta) Refit();
}

// size_ - sizeDelta_ is the span of the anchors: a size of 80 with a delta of -20 means a span of
// 100, so a wanted 90 sets the delta to -10.
void RectTransform::SetSize(Vec2 size) {
  // The span is exactly 0 on an axis that does not stretch, so no rounding creeps in there.
  if (size != size_) SetSizeDelta(size - (size_ - sizeDelta_));
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  // The size goes first, as the next line counts from the new sizeDelta_. Offsets of 10 and 50
  // with pivot 0.5 give a delta of 40 and an anchored position of 30.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

Rect RectTransform::PlacedRect() const {
  const Vec2 origin = GetNode().LocalPosition();
  return {LocalRect().min + origin, LocalRect().max + origin};
}

void RectTransform::Place(Vec2 bottomLeft) {
  GetNode().SetLocalPosition({bottomLeft + size_ * pivot_, GetNode().LocalPosition().z});
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
  const auto [min, max] = LocalRect();
  const Node& node = GetNode();
  return {node.TransformPoint({min, 0}), node.TransformPoint({min.x, max.y, 0}),
          node.TransformPoint({max, 0}), node.TransformPoint({max.x, min.y, 0})};
}

Rect RectTransform::ScreenRect() const {
  const Handle<Camera> camera = Canvas::CameraFor(GetNode());
  if (!camera) return {};
  const Vec3 center = camera->WorldToScreen(WorldCenter());
  // Starts from a point of the rectangle itself, so the box takes in nothing foreign. All four
  // corners count, as a turned rectangle can have any of them outermost.
  Bounds box{center, center};
  for (const Vec3 corner : WorldCorners()) box.Include(camera->WorldToScreen(corner));
  return {box.min, box.max};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
  const Handle<Camera> camera = Canvas::CameraFor(GetNode());
  return camera ? RayToLocal(camera->ScreenRay(screen)) : std::nullopt;
}

std::optional<Vec2> RectTransform::RayToLocal(const Ray& ray) const {
  // Solves origin + x * right + y * up = ray.At(t) by Cramer's rule.
  const Mat4& world = GetNode().WorldMatrix();
  const Vec3 acrossUp = glm::cross(Vec3(world[1]), ray.direction);
  const Vec3 acrossRight = glm::cross(ray.direction, Vec3(world[0]));
  const float determinant = glm::dot(Vec3(world[0]), acrossUp);
  // The determinant is 0 when the ray runs along the plane or the rectangle is scaled to nothing;
  // infinities and NaN are turned away here too. How far along the ray the point lies is not
  // looked at, so one behind its origin also counts.
  if (!std::isnormal(determinant)) return std::nullopt;
  const Vec3 offset = ray.origin - Vec3(world[3]);
  return Vec2(glm::dot(offset, acrossUp), glm::dot(offset, acrossRight)) / determinant;
}

void RectTransform::Awake() { Refit(); }

void RectTransform::OnParentChanged(Keep keep) {
  const Rect parent = ParentRect();
  // Sets both terms so that Fit finds the node in place already and arrives at the size it had: 80
  // units stretched over a parent of 200 get a delta of -120. Otherwise the anchored position and
  // the delta are kept, and the rectangle moves with its new parent.
  if (keep == Keep::WorldPose) {
    toAnchored_ = -AnchorPoint(parent);
    sizeDelta_ = size_ - parent.Size() * (anchorMax_ - anchorMin_);
  }
  Fit(parent);
}

// Looks past nodes without a rectangle to the nearest one above. FitChildren passes through the
// same nodes on its way down, and the two have to agree.
Rect RectTransform::ParentRect() const {
  const Handle<Node> parent = GetNode().Parent();
  const Handle<RectTransform> above = parent ? parent->GetInParents<RectTransform>() : nullptr;
  if (!above) return {};
  // Children wake first, and want their sizes then.
  if (!above->fitted_) above->Refit();
  return above->LocalRect();
}

// For a parent from -100 to 100, anchors 0 and 1 and pivot 0.25, this is -100 + 200 * 0.25 = -50.
Vec2 RectTransform::AnchorPoint(Rect parent) const {
  return parent.min + parent.Size() * glm::mix(anchorMin_, anchorMax_, pivot_);
}

void RectTransform::Fit(Rect parent) {
  if (const Vec2 toAnchored = -AnchorPoint(parent); toAnchored != toAnchored_) {
    // Read with the old offset and written back with the new one, so the node moves and the
    // anchored position stays.
    const Vec2 anchored = AnchoredPosition();
    toAnchored_ = toAnchored;
    SetAnchoredPosition(anchored);
  }
  size_ = sizeDelta_ + parent.Size() * (anchorMax_ - anchorMin_);
  // An unset fitted_ differs from every rectangle, so the first Fit always goes on to the
  // children. It is stored before they are fitted, so a child that asks for ParentRect meanwhile
  // does not start another Refit here.
  if (std::exchange(fitted_, LocalRect()) != LocalRect()) FitChildren(GetNode(), LocalRect());
}

void RectTransform::FitChildren(const Node& node, Rect rect) {
  for (const auto& child : node.OwnedChildren()) {
    if (const auto own = child->Get<RectTransform>()) {
      own->Fit(rect);
    } else {
      FitChildren(*child, rect);
    }
  }
}

}  // namespace millrace
