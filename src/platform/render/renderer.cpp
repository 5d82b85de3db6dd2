/*
 * Runs a frame from the scene to the target framebuffer. Draw first fits its own targets to the
 * screen size, then fills the shadow map, which has to be finished before the world samples it.
 * World and lower interface go into the multisampled target if there is one; that is resolved and
 * copied, and the upper interface is drawn on top of the result. The passes live as long as the
 * renderer and keep their GPU data between frames, while SetQuality throws away what depends on
 * the settings. DrawInset reuses the model pass for previews inside the interface.
 */
#include "platform/render/renderer.h"

#include "engine/core/host.h"
#include "engine/core/roster.h"
#include "engine/particles/particle_system.h"
#include "engine/render/graphics_info.h"
#include "engine/render/model.h"
#include "engine/scene/node.h"
#include "platform/render/custom/custom_pass.h"
#include "platform/render/model_pass.h"
#include "platform/render/render_target.h"
#include "platform/render/ui/ui_pass.h"

namespace millrace {
namespace {

// From the right of the game's camera and a little in front, so that shadows fall to the left.
constexpr Vec3 kToSun{-0.2f, 0.8f, 0.566f};
constexpr Vec3 kGameCameraAngles{50, 225, 0};
// Mesa compiles a shader once more for a vertex array that has been set up more than eight times.
constexpr int kWarmUpRounds = 4;

bool IsInWorld(const Component& component) { return component.GetNode().GetLayer() != Layer::UI; }

std::string GlText(GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); }

// They came with OpenGL ES 3.1.
bool HasComputeShaders() {
  GLint minor = 0;
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return minor >= 1;
}

// Replaces the whole record, so fields that are not listed here start over. Draw relies on this at
// the start of a frame.
void ResetGraphicsInfo(const Quality& quality) {
  GraphicsInfo::Get() = {GlText(GL_RENDERER), GlText(GL_VERSION), quality.samples,
                         quality.shadowMapSize, HasComputeShaders()};
}

// A triangle without area in each material.
Batch NothingInEveryMaterial() {
  std::vector<Finish> finishes;
  for (const Material material : EnumMembers<Material>()) finishes.push_back({material});
  // These are all 0, three for each finish, so the corners of a triangle fall on the single vertex
  // and no pixel is covered.
  const std::vector<std::uint32_t> indices(3 * finishes.size());
  return {.mesh = std::make_shared<const Mesh>(std::vector<Vertex>(1), indices, finishes),
          .instances = {Instance{}}};
}

}  // namespace

// An empty `shadows` means that the quality has none. `multisampled` and `resolved` are made and
// dropped together, and stay empty when the quality asks for 0 samples.
struct Renderer::Passes {
  ModelPass models;
  CustomPass custom;
  UiPass ui;
  std::optional<ShadowMap> shadows;
  std::optional<RenderTarget> multisampled;
  std::optional<RenderTarget> resolved;
  bool shadersWarm = false;
};

Renderer::Renderer(const Quality& quality) : passes_(std::make_unique<Passes>()) {
  SetQuality(quality);
}

// Defined here because unique_ptr needs the complete Passes to delete it, and the header only
// declares that type.
Renderer::~Renderer() = default;

void Renderer::SetQuality(const Quality& quality) {
  quality_ = quality;
  ResetGraphicsInfo(quality);
  // The model programs differ by shadow samples, so a new quality may need ones that have not
  // drawn yet.
  passes_->shadersWarm = false;
  passes_->multisampled.reset();
  passes_->resolved.reset();
  passes_->shadows.reset();
  if (quality.shadowMapSize > 0) passes_->shadows.emplace(quality.shadowMapSize);
}

void Renderer::Draw(GLuint target) {
  ResetGraphicsInfo(quality_);
  passes_->models.DropOrphans();
  passes_->custom.DropOrphans();
  const glm::ivec2 size = Host::Get().screenSize;
  auto& multisampled = passes_->multisampled;
  if (quality_.samples > 0 && (!multisampled || multisampled->Size() != size)) {
    multisampled.emplace(size, quality_.samples);
    passes_->resolved.emplace(size, 0);
  }

  const Handle<Camera> camera = Camera::Main();
  std::optional<View> view;
  if (camera) view.emplace(camera->View(), camera->Projection());
  if (view && passes_->shadows) DrawShadows(*view);

  // Comes after the shadows, because ShadowMap::Begin binds its own framebuffer and sets a
  // viewport of the map's size.
  glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? multisampled->Framebuffer() : target);
  glViewport(0, 0, size.x, size.y);
  const Color background = camera ? camera->background : Color{0, 0, 0};
  glClearColor(background.r, background.g, background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (view) DrawWorld(*view);
  passes_->ui.DrawLower(*this);
  // The flag is set and its old value tested in one go, so this runs once after each SetQuality,
  // in the first frame that has a camera.
  if (view && !std::exchange(passes_->shadersWarm, true)) WarmUpShaders(*view);
  if (multisampled) {
    multisampled->CopyTo(passes_->resolved->Framebuffer());
    passes_->resolved->CopyTo(target);
  }
  // The copy left `target` bound, so this part is drawn straight into it, without multisampling.
  passes_->ui.DrawUpper(*this);
}

void Renderer::WarmUpShaders(const View& camera) {
  // Put back at the end, so that the warm-up's drawing does not show in the frame's figures.
  const GraphicsInfo counted = GraphicsInfo::Get();
  DrawList list(camera);
  list.Batches().push_back(NothingInEveryMaterial());
  for (int round = 0; round < kWarmUpRounds; ++round) passes_->models.DrawColor(list, Sunlight());
  passes_->ui.WarmUp(*this);
  GraphicsInfo::Get() = counted;
}

Lighting Renderer::Sunlight() const {
  const ShadowMap* shadows = passes_->shadows ? &*passes_->shadows : nullptr;
  return {.toSun = kToSun, .shadows = shadows, .softShadows = quality_.softShadows};
}

void Renderer::DrawShadows(const View& camera) {
  DrawList casters(passes_->shadows->Begin(camera, kToSun));
  for (const Model* model : Roster<Model>::Members()) {
    // Billboards and tints that let light through cast no shadow, and particles are not gathered
    // here at all.
    const bool casts = model->shadow && !model->billboard && model->tint.a >= 1;
    if (casts && IsInWorld(*model)) casters.Add(*model);
  }
  passes_->models.DrawDepth(casters);
  passes_->custom.Draw(casters.GetView(), nullptr);
}

void Renderer::DrawWorld(const View& camera) {
  DrawList list(camera);
  for (const Model* model : Roster<Model>::Members()) {
    if (IsInWorld(*model)) list.Add(*model);
  }
  for (const ParticleSystem* system : Roster<ParticleSystem>::Members()) {
    if (IsInWorld(*system)) list.Add(*system);
  }
  const Lighting lighting = Sunlight();
  // Custom solids have to be there before DrawColor blends its transparent batches over them.
  // Models and particles share one list, so that their transparent parts are sorted together.
  passes_->custom.Draw(camera, &lighting);
  passes_->models.DrawColor(list, lighting);
  passes_->custom.DrawLines(camera);
}

void Renderer::DrawInset(Node& root, const Mat4& view, const Mat4& projection, const Rect& clip) {
  DrawList list(View(view, projection));
  root.Walk([&](const Node& node) {
    if (const auto model = node.Get<Model>(); model && model->IsRunning()) list.Add(*model);
    if (const auto system = node.Get<ParticleSystem>()) list.Add(*system);
  });

  const glm::ivec2 low = glm::floor(clip.min);
  // The clip is rounded outward: from 10.4 to 20.2 becomes 10 to 21, 11 pixels wide. An inverted
  // clip gives 0, since glScissor rejects negative sizes.
  const glm::ivec2 size = glm::max(glm::ivec2(glm::ceil(clip.max)) - low, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(low.x, low.y, size.x, size.y);
  // glClear obeys both the depth mask and the scissor, so the mask must be on, and the scissor
  // already set, to clear depth inside the clip and nowhere else.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // Takes a direction into the game camera's space and out again through the inset's camera. If
  // both cameras have the same angles it is no turn at all.
  const Quat turn = list.GetView().rotation * glm::conjugate(Euler(kGameCameraAngles));
  Lighting lighting = Sunlight();
  lighting.toSun = turn * kToSun;
  lighting.toSky = turn * kUp;
  lighting.inWorld = false;
  passes_->models.DrawColor(list, lighting);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace millrace
