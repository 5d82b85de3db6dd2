#pragma once

#include <map>
#include <optional>

#include "engine/render/custom/immediate.h"
#include "platform/render/custom/gpu_copies.h"
#include "platform/render/model_pass.h"

namespace millrace {

// Draws what has a custom shader, all of it solid, and debug lines. The game has neither, and then
// this costs nothing. It leaves depth test and culling off.
class CustomPass {
 public:
  // Once a frame, before any drawing.
  void DropOrphans();

  // Without a light it draws only the depth of what casts a shadow.
  void Draw(const View& view, const Lighting* lighting);
  void DrawLines(const View& view);

 private:
  // Null for a shader that does not compile, which is logged once.
  const GlProgram* UseProgram(const ShaderMaterial& material, const Lighting* lighting);
  void SetProperties(const GlProgram& program, const ShaderMaterial& material);
  // Without arguments, the whole mesh once.
  void DrawMesh(const std::shared_ptr<const RawMesh>& mesh, const ShaderMaterial& material,
                const Mat4& toWorld, std::optional<DrawArguments> arguments, const View& view,
                const Lighting* lighting);

  // By shader and shadow samples.
  std::map<std::pair<std::shared_ptr<const ShaderSource>, int>, std::optional<GlProgram>> programs_;
  std::optional<GlProgram> lineProgram_;
  GpuCopies<RawMesh, GpuRawMesh> meshes_;
  GpuCopies<DataTexture, GpuDataTexture> textures_;
  GpuCopies<DataBuffer, GpuDataBuffer> buffers_;
  std::shared_ptr<const DataTexture> white_ =
      std::make_shared<DataTexture>(Pixel(1), TextureFormat::RGBA8, TextureFilter::Point);
};

}  // namespace millrace
