/*
 * Draws meshes that bring their own shader: those of the mesh filters in the roster and the
 * instanced draws queued in Immediate. Both go through DrawMesh, which picks a program, binds the
 * mesh, hands over the material's properties and draws. With a Lighting this gives the lit
 * picture; with null the same path writes only depth. Programs are kept for later draws, one for
 * each pair of shader and shadow sample count. DrawLines stands apart, with a program and buffers
 * of its own.
 */
#include "platform/render/custom/custom_pass.h"

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/roster.h"
#include "engine/render/custom/mesh_filter.h"
#include "engine/scene/node.h"
#include "platform/render/custom/custom_shaders.h"
#include "platform/render/model_shaders.h"

namespace millrace {
namespace {

constexpr int kDepthOnly = -1;        // In place of a number of shadow samples.
constexpr int kFirstTextureUnit = 1;  // The shadow map has unit 0.

// Never asks for more instances than a buffer of the material holds.
DrawArguments ArgumentsOf(const Immediate::InstancedDraw& draw) {
  DrawArguments arguments;
  const auto& bytes = draw.arguments->Bytes();
  // The buffer is plain bytes, so they are copied rather than cast. One that is too short leaves
  // the default arguments.
  if (bytes.size() >= sizeof arguments) std::memcpy(&arguments, bytes.data(), sizeof arguments);
  for (const auto& [name, value] : draw.material.properties) {
    if (const auto* buffer = std::get_if<std::shared_ptr<const DataBuffer>>(&value)) {
      // With 100 instances asked for and buffers of 80 and 60 elements, 60 are drawn.
      arguments.instanceCount =
          std::min<std::uint32_t>(arguments.instanceCount, (*buffer)->Count());
    }
  }
  return arguments;
}

}  // namespace

void CustomPass::DropOrphans() {
  meshes_.DropOrphans();
  textures_.DropOrphans();
  buffers_.DropOrphans();
}

void CustomPass::Draw(const View& view, const Lighting* lighting) {
  for (const MeshFilter* filter : Roster<MeshFilter>::Members()) {
    // Without lighting, only filters that cast a shadow are drawn.
    if (!filter->mesh || !filter->material || (!lighting && !filter->shadow)) continue;
    if (!view.frustum.Intersects(filter->WorldBounds())) continue;
    DrawMesh(filter->mesh, *filter->material, filter->GetNode().WorldMatrix(), {}, view, lighting);
  }
  for (const Immediate::InstancedDraw& draw : Immediate::InstancedDraws()) {
    if (!draw.mesh || draw.camera != Camera::Main() || !view.frustum.Intersects(draw.bounds))
      continue;
    // No node places these meshes, so uToWorld is the identity.
    DrawMesh(draw.mesh, draw.material, Mat4(1), ArgumentsOf(draw), view, lighting);
  }
}

void CustomPass::DrawMesh(const std::shared_ptr<const RawMesh>& mesh,
                          const ShaderMaterial& material, const Mat4& toWorld,
                          std::optional<DrawArguments> arguments, const View& view,
                          const Lighting* lighting) {
  const GlProgram* program = UseProgram(material, lighting);
  if (!program) return;
  program->Set("uViewProjection", view.viewProjection);
  program->Set("uToWorld", toWorld);

  // Its own vertex array, so that no draw inherits another's instance attributes.
  const GlVertexArray array;
  // Bound before the mesh and the properties, because the attribute settings and the index buffer
  // are recorded in whichever vertex array is bound.
  glBindVertexArray(array);
  GpuRawMesh& copy = meshes_.Of(mesh);
  copy.Bind(*mesh);
  SetProperties(*program, material);

  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  // Clockwise triangles face the viewer, the reverse of OpenGL's default.
  glFrontFace(GL_CW);
  if (arguments) {
    DrawTriangles(arguments->firstIndex, arguments->indexCount, arguments->instanceCount);
  } else {
    DrawTriangles(0, copy.IndexCount());
  }
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

const GlProgram* CustomPass::UseProgram(const ShaderMaterial& material, const Lighting* lighting) {
  // The count is compiled into the program as SHADOW_SAMPLES, so it is part of the key: a shader
  // used both lit and for depth gets two programs.
  const int samples = lighting ? lighting->ShadowSamples() : kDepthOnly;
  const auto [entry, isNew] = programs_.try_emplace({material.shader, samples});
  std::optional<GlProgram>& program = entry->second;
  // The entry exists before the build is tried. If the build throws, the entry stays empty, and
  // the shader is skipped from then on instead of being built again at each draw.
  if (isNew) {
    CatchAndLog(material.path, [&] {
      const ShaderSource& shader = *material.shader;
      // The depth program keeps the material's vertex code, so a shape that the shader bends casts
      // a matching shadow. Only the fragment code is replaced.
      program.emplace(fmt::format("{}{}{}", kCustomInputs, kModelVertexShader, shader.vertex),
                      lighting ? fmt::format("{}{}", kModelFragmentShader, shader.fragment)
                               : std::string(kDepthFragmentShader),
                      fmt::format("#define MATERIAL_Custom\n#define SHADOW_SAMPLES {}", samples));
    });
  }
  if (!program) return nullptr;
  program->Use();
  if (lighting) lighting->Feed(*program);
  return &*program;
}

void CustomPass::SetProperties(const GlProgram& program, const ShaderMaterial& material) {
  for (const auto& [name, value] : material.properties) {
    if (const auto* vector = std::get_if<Vec4>(&value)) program.Set(name.c_str(), *vector);
    if (const auto* matrix = std::get_if<Mat4>(&value)) program.Set(name.c_str(), *matrix);
    if (const auto* buffer = std::get_if<std::shared_ptr<const DataBuffer>>(&value)) {
      const GLint location = program.AttributeLocation(name.c_str());
      // The location is negative when the program has no such attribute in use, as can happen when
      // the depth program drops one.
      if (location >= 0) buffers_.Of(*buffer).Bind(**buffer, static_cast<GLuint>(location));
    }
  }

  // Every sampler gets a unit, set or not: one left on unit 0 would clash with the shadow map.
  int unit = kFirstTextureUnit;
  for (const std::string& name : program.Samplers2D()) {
    std::shared_ptr<const DataTexture> texture;
    if (const auto found = material.properties.find(name); found != material.properties.end()) {
      const auto* set = std::get_if<std::weak_ptr<const DataTexture>>(&found->second);
      // Materials hold textures weakly, so one may be gone by now. Then, as when the property is
      // missing or of another kind, white_ takes its place.
      if (set) texture = set->lock();
    }
    if (!texture) texture = white_;
    glActiveTexture(GL_TEXTURE0 + unit);
    textures_.Of(texture).Bind(*texture);
    // The first sampler gets unit 1, the second unit 2, and so on.
    program.Set(name.c_str(), unit++);
  }
  // Makes unit 0 active again, so that later binds which choose no unit do not land on the last
  // sampler's.
  glActiveTexture(GL_TEXTURE0);
}

void CustomPass::DrawLines(const View& view) {
  using LineEnd = Immediate::LineEnd;
  const std::vector<LineEnd>& ends = Immediate::LineEnds();
  if (ends.empty()) return;
  // Built when the first lines are drawn, so a run without lines does not pay for it.
  if (!lineProgram_) lineProgram_.emplace(kLineVertexShader, kLineFragmentShader);
  lineProgram_->Use();
  lineProgram_->Set("uViewProjection", view.viewProjection);

  // Array and buffer last for this call only, as the lines are uploaded afresh each time.
  const GlVertexArray array;
  const GlBuffer buffer;
  glBindVertexArray(array);
  FillBuffer(GL_ARRAY_BUFFER, buffer, ends, GL_STREAM_DRAW);
  // Position and color alternate in one buffer, so both attributes step by a whole LineEnd and
  // differ in their offset.
  SetFloatAttribute(0, 3, sizeof(LineEnd), offsetof(LineEnd, position));
  SetFloatAttribute(1, 4, sizeof(LineEnd), offsetof(LineEnd, color));
  // Two ends make a line: 6 ends draw 3 lines.
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(ends.size()));
  CountDraw(0);
}

}  // namespace millrace
