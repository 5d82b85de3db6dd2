/*
 * Draws a DrawList in two ways: depth alone from what casts shadows, or full color with light.
 * Both first let MergedBatches take small batches out, then have Begin pack the remaining
 * instances into one buffer, and draw the merged mesh before the rest. Begin records where each
 * batch starts by its index, so the list must not be reordered between Begin and End. Neither way
 * binds a framebuffer or sets a viewport; that is up to the caller.
 */
#include "platform/render/model_pass.h"

#include <fmt/core.h>

#include "engine/core/frame_time.h"
#include "platform/render/model_shaders.h"

namespace millrace {
namespace {

constexpr float kGroundShade = 0.13f;
constexpr double kRippleSpeed = 1.3;  // Radians a second.

// OpenGL ES 3.0 has no draw call that starts at a given instance, so the attributes themselves are
// moved: for first = 3 they start at byte 240. Locations 0 to 3 belong to the vertices.
void SetInstanceAttributes(std::size_t first) {
  constexpr GLuint kFirstLocation = 4;
  static_assert(sizeof(Instance) == 5 * sizeof(Vec4));
  for (GLuint i = 0; i < 5; ++i) {
    SetFloatAttribute(kFirstLocation + i, 4, sizeof(Instance),
                      first * sizeof(Instance) + i * sizeof(Vec4), 1);
  }
}

bool IsTransparent(const Batch& batch, const Mesh::Section& section) {
  return batch.faded || section.material == Material::Glass;
}

// Solid batches come first, the small ones ahead of the ground, so that few hidden pixels are
// shaded; then the transparent ones, from back to front.
void SortForColor(DrawList& list) {
  const Vec3 forward = list.GetView().Forward();
  const auto nearness = [forward](const Instance& instance) {
    // The w of each row is the copy's position. Depths of 10 and 3 give -10 and -3, so ascending
    // order puts the farthest first.
    return -glm::dot(forward, {instance.rows[0].w, instance.rows[1].w, instance.rows[2].w});
  };
  const auto hasTransparency = [](const Batch& batch) {
    return std::ranges::any_of(batch.mesh->Sections(),
                               [&](const auto& section) { return IsTransparent(batch, section); });
  };
  // Copies are sorted before batches, because a batch's place depends on its front copy, which
  // must be its farthest.
  for (Batch& batch : list.Batches()) {
    if (hasTransparency(batch)) std::ranges::stable_sort(batch.instances, {}, nearness);
  }
  std::ranges::stable_sort(list.Batches(), {}, [&](const Batch& batch) {
    if (hasTransparency(batch)) return std::pair(true, nearness(batch.instances.front()));
    return std::pair(false, Length(Flat(batch.mesh->GetBounds().Size())));
  });
}

}  // namespace

void Lighting::Feed(const GlProgram& program) const {
  program.Set("uToSun", toSun);
  program.Set("uToSky", toSky);
  program.Set("uGroundShade", inWorld ? kGroundShade : 0);
  // Wrapped while still a double, since a float would lose precision as time grows. After 10
  // seconds, 13 radians become about 0.43.
  program.Set("uPhase", static_cast<float>(std::fmod(FrameTime::Now() * kRippleSpeed, 2 * kPi)));
  if (shadows) shadows->Feed(program, softShadows);
  // After the shadows' Feed, so that the zero matrix stands whatever that has set.
  if (!inWorld) program.Set("uWorldToShadow", Mat4(0));
}

ModelPass::ModelPass() : depthProgram_(kDepthVertexShader, kDepthFragmentShader) {}

// Copies are found by the mesh's address, which a new mesh may reuse once the old one is gone.
void ModelPass::DropOrphans() {
  std::erase_if(meshes_, [](const auto& entry) { return entry.second.IsOrphan(); });
}

void ModelPass::DrawDepth(DrawList& list) {
  // Done before merging, so that batches without casters neither count towards its limit nor get
  // merged.
  std::erase_if(list.Batches(), [](const Batch& batch) {
    return std::ranges::none_of(batch.mesh->Sections(), &Mesh::Section::casterCount);
  });
  merged_.TakeFrom(list.Batches(), Faces::Casters);
  Begin(list);
  depthProgram_.Use();
  depthProgram_.Set("uViewProjection", list.GetView().viewProjection);
  DrawMerged();
  for (std::size_t i = 0; i < list.Batches().size(); ++i) {
    for (const Mesh::Section& section : list.Batches()[i].mesh->Sections()) {
      if (section.casterCount > 0) DrawSection(list, i, section, Faces::Casters);
    }
  }
  End();
}

void ModelPass::DrawColor(DrawList& list, const Lighting& lighting) {
  merged_.TakeFrom(list.Batches(), Faces::All);
  // After TakeFrom, which sorts the list by cost, and before Begin, which fixes the order.
  SortForColor(list);
  Begin(list);
  Material inUse = Material::Lit;
  UseProgram(inUse, list.GetView(), lighting);
  // Only Lit batches are merged, so this needs the Lit program.
  DrawMerged();
  const auto drawAll = [&](auto wanted) {
    for (std::size_t i = 0; i < list.Batches().size(); ++i) {
      const Batch& batch = list.Batches()[i];
      for (const Mesh::Section& section : batch.mesh->Sections()) {
        if (!wanted(batch, section)) continue;
        // Glass shares the Lit program and differs only in being drawn with blending.
        const Material shader =
            section.material == Material::Glass ? Material::Lit : section.material;
        if (std::exchange(inUse, shader) != shader) UseProgram(shader, list.GetView(), lighting);
        DrawSection(list, i, section, Faces::All);
      }
    }
  };
  // One sweep for each material, so that solid sections need few changes of program.
  for (const Material material : {Material::Lit, Material::Belt, Material::Water}) {
    drawAll([material](const Batch& batch, const Mesh::Section& section) {
      return !batch.faded && section.material == material;
    });
  }
  glEnable(GL_BLEND);
  // Color is blended by alpha, while the target's own alpha stays as it was: a tint of 0.25 leaves
  // three quarters of what is behind.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  // Transparent faces are still hidden by solid ones but do not hide each other.
  glDepthMask(GL_FALSE);
  drawAll(IsTransparent);
  End();
}

void ModelPass::Begin(DrawList& list) {
  // Entry 0 is a default instance, which changes nothing, for the merged mesh. Batches of 3 and 2
  // copies then start at 1 and 4.
  instances_.assign(1, {});
  firstInstances_.clear();
  for (const Batch& batch : list.Batches()) {
    firstInstances_.push_back(instances_.size());
    instances_.insert(instances_.end(), batch.instances.begin(), batch.instances.end());
  }
  FillBuffer(GL_ARRAY_BUFFER, instanceBuffer_, instances_, GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

void ModelPass::End() {
  glBindVertexArray(0);
  // Clearing depth obeys this mask too, so leaving it off would spoil a later clear.
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
}

void ModelPass::DrawMerged() {
  // Attributes are stored in the bound vertex array, so it comes before them.
  merged_.Bind();
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  SetInstanceAttributes(0);
  glFrontFace(GL_CW);
  merged_.Draw();
}

void ModelPass::UseProgram(Material material, const View& view, const Lighting& lighting) {
  const int samples = lighting.ShadowSamples();
  const std::string prelude =
      fmt::format("#define MATERIAL_{}\n#define SHADOW_SAMPLES {}", EnumName(material), samples);
  const GlProgram& program =
      programs_.try_emplace({material, samples}, kModelVertexShader, kModelFragmentShader, prelude)
          .first->second;
  program.Use();
  // Uniforms belong to a program, so they are sent again at each switch.
  program.Set("uViewProjection", view.viewProjection);
  lighting.Feed(program);
}

void ModelPass::DrawSection(DrawList& list, std::size_t index, const Mesh::Section& section,
                            Faces faces) {
  const Batch& batch = list.Batches()[index];
  // The first draw of a mesh uploads it.
  GpuMesh& mesh = meshes_.try_emplace(batch.mesh.get(), batch.mesh).first->second;
  mesh.Bind();
  // After the mesh, whose constructor leaves its own vertices bound as the array buffer.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
  SetInstanceAttributes(firstInstances_[index]);
  // Mirroring reverses the winding, so without this culling would remove the front faces.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  mesh.Draw(batch, section, faces, list.GetView());
}

}  // namespace millrace
