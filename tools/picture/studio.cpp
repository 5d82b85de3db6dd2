/*
 * Builds the scene for a picture and points an orthographic camera at it. The constructor spawns
 * the camera, then spawns and prepares each subject, sets the screen size, lines the subjects up
 * and lays the ground beneath them. Only subjects that are not screen interfaces enter subjects_,
 * so interfaces affect neither the line-up nor the ground nor the framing. Frame comes later, once
 * the models run, because it fits the view to their measured vertices.
 */
#include "studio.h"

#include <fmt/core.h>

#include "engine/anim/animator.h"
#include "engine/core/host.h"
#include "engine/particles/particle_system.h"
#include "engine/render/model.h"
#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/canvas.h"

namespace millrace {
namespace {

constexpr Vec2 kModelPictureSize{900, 700};
// The view is orthographic, so this distance does not change the size of anything. With a far clip
// of twice as much, the subject sits in the middle of the visible depth.
constexpr float kCameraDistance = 150;
constexpr float kMargin = 1.15f;
constexpr float kSizeForEffects = 3;
// Whatever reaches further down has a ground of its own.
constexpr float kDeepestOnGround = -1.5f;

// Registers the text as a resource first, because Spawn takes a path and not YAML.
Handle<Node> SpawnText(const std::string& name, const std::string& yaml) {
  Resources::Provide("studio/" + name + ".yaml", yaml);
  const Handle<Node> node = Spawn("studio/" + name);
  if (!node) throw std::runtime_error("'" + name + "' cannot be shown");
  return node;
}

// A canvas on the node itself decides, so one that is not in screen mode is pictured like a model.
// Without a canvas, the UI layer or a RectTransform marks an interface, which then needs a canvas
// around it.
bool IsScreenInterface(const Node& node) {
  const Handle<Canvas> canvas = node.Get<Canvas>();
  if (canvas) return canvas->mode == CanvasMode::Screen;
  return node.GetLayer() == Layer::UI || node.Get<RectTransform>();
}

}  // namespace

Studio::Studio(const PictureOptions& options) : options_(options) {
  camera_ = SpawnText("camera", fmt::format("tag: MainCamera\nrot: [{}, {}, 0]\n"
                                            "Camera: {{farClip: {}, background: steel}}",
                                            options.pitch, options.yaw, 2 * kCameraDistance));
  bool interface = false;
  for (const std::string& path : options.subjects) {
    const Handle<Node> subject = SpawnSubject(path);
    Prepare(*subject);
    if (!IsScreenInterface(*subject)) {
      subjects_.push_back(subject);
      continue;
    }
    interface = true;
    if (subject->Get<Canvas>()) continue;
    subject->SetParent(SpawnText("canvas", "layer: UI\nCanvas: Screen"), Keep::LocalPose);
  }
  Host& host = Host::Get();
  // With an interface and no --size the host keeps its own screen size; otherwise the size is set
  // before anything depends on the aspect.
  if (options.size || !interface) host.screenSize = options.size.value_or(kModelPictureSize);
  host.safeArea = {{0, 0}, host.screenSize};
  if (!options.inPlace && subjects_.size() > 1) LineUp();
  LayGround(Measure(subjects_, kNoRotation).value_or(Bounds{}).min.y);
}

Handle<Node> Studio::SpawnSubject(const std::string& path) {
  const Yaml* document = Resources::FindYaml(path);
  if (!document) throw std::runtime_error("there is no resource '" + path + "'");
  const std::string use = fmt::format("{{use: \"{}\", with: {{{}}}}}", path, options_.with);
  // A document with parts is a bare model and has to be wrapped in a Model component, while a
  // template is used directly. With "size: 2" the cart becomes Model: {use: "models/cart", with:
  // {size: 2}}.
  return SpawnText(path, document->Find("parts") ? "Model: " + use : use);
}

void Studio::Prepare(Node& subject) const {
  subject.SetActive(true);
  // Comes before the named nodes, so --hide still works together with --all.
  if (options_.showAll) subject.Walk([](Node& node) { node.SetActive(true); });
  for (const auto& [name, visible] : options_.visibility) {
    subject.Walk([&](Node& node) {
      // The slash makes the match start at a whole name: Wheel fits Cart/Wheel but not
      // Cart/BigWheel, and Cart/Wheel may be given to be more exact.
      if (node.Path().ends_with("/" + name)) node.SetActive(visible);
    });
  }
  for (const auto& [name, value] : options_.parameters) {
    for (Animator* animator : subject.GetAllInChildren<Animator>()) animator->SetFloat(name, value);
  }
  if (!options_.play) return;
  for (ParticleSystem* system : subject.GetAllInChildren<ParticleSystem>()) system->Play(false);
}

void Studio::LineUp() {
  // Only the yaw is used, so the row runs to the camera's right but stays level.
  const Quat yaw = Euler(0, options_.yaw, 0);
  float right = 0;
  for (const Handle<Node>& subject : subjects_) {
    const Bounds bounds = Measure({&subject, 1}, yaw).value_or(Bounds{-kOne, kOne});
    const float gap = 0.1f * bounds.Size().x + 0.1f;
    // A subject from x -1 to 3 has a gap of 0.5 and moves by 1.5 to 0.5 to 4.5, and the next slot
    // begins at 5. Depths are centred on one line and heights are left alone.
    const Vec3 shift{right + gap - bounds.min.x, 0, -bounds.Center().z};
    subject->SetPosition(subject->Position() + yaw * shift);
    right += bounds.Size().x + 2 * gap;
  }
}

void Studio::LayGround(float lowest) const {
  if (options_.ground == "none") return;
  // A lowest point of 0.3 puts the ground at -0.005, -1 puts it at -1.005, and -4 at -5.005, a
  // full unit below the subject's own ground. The small drop keeps the plane from coinciding with
  // faces at the bottom.
  const float height = (lowest < kDeepestOnGround ? lowest - 1 : std::min(lowest, 0.f)) - 0.005f;
  SpawnText("ground", fmt::format("pos: [0, {}, 0]\nModel: {{parts: [{{plane: 400, color: {}}}]}}",
                                  height, options_.ground));
}

void Studio::Frame() {
  const Quat rotation = camera_->Rotation();
  const std::optional<Bounds> seen = Measure(subjects_, rotation);
  Camera& camera = *camera_->Get<Camera>();
  const Vec3 half = seen.value_or(Bounds{}).Size() / 2.f;
  // A view 8 wide and 4 high at 900x700 needs max(2, 4 / 1.286) = 3.11, and 3.58 with the margin.
  // Effects without a mesh measure as nothing and get a fixed size.
  const float fit = seen ? std::max(half.y, half.x / camera.Aspect()) * kMargin : kSizeForEffects;
  camera.orthographicSize = options_.zoom.value_or(fit);
  // The centre was measured in the camera's axes, so it is turned back into the world.
  const Vec3 middle = options_.at.value_or(seen ? rotation * seen->Center() : kUp);
  camera_->SetPosition(middle - camera_->Forward() * kCameraDistance);
}

// Returns the box in axes turned by the rotation, or nothing if no running model has a mesh. It
// goes through every vertex, since turning a finished box would give a larger one.
std::optional<Bounds> Studio::Measure(std::span<const Handle<Node>> nodes, Quat rotation) {
  std::optional<Bounds> bounds;
  for (const Handle<Node>& node : nodes) {
    if (!node) continue;
    for (const Model* model : node->GetAllInChildren<Model>()) {
      if (!model->IsRunning() || !model->GetMesh()) continue;
      const Mat4 matrix = glm::mat4_cast(glm::conjugate(rotation)) * model->GetNode().WorldMatrix();
      for (const Vertex& vertex : model->GetMesh()->Vertices()) {
        const Vec3 point = TransformPoint(matrix, vertex.position);
        // Starts from the first point, so the origin is not included by accident.
        if (!bounds) bounds = {point, point};
        bounds->Include(point);
      }
    }
  }
  return bounds;
}

}  // namespace millrace
