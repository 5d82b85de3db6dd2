/*
 * Uploads the batcher's quads once a frame and draws them in two parts, with one program for
 * shapes and a cheaper one for solid areas. DrawLower must come first: it collects, uploads and
 * remembers where the lower part ends, and DrawUpper continues from there with the same buffers.
 * Both go through Draw, which sets the GL state for each batch and resets it at the end.
 */
#include "platform/render/ui/ui_pass.h"

#include "platform/render/renderer.h"

namespace millrace {
namespace {

constexpr std::uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr std::size_t kIndicesPerQuad = std::size(kQuadIndices);

void SetColorAttribute(GLuint location, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(UiVertex),
                        reinterpret_cast<const void*>(offset));
}

}  // namespace

UiPass::UiPass()
    : program_(kUiVertexShader, kUiFragmentShader), solidProgram_(kUiVertexShader, kUiSolidShader) {
  program_.Use();
  program_.Set("uSprites", 0);
  program_.Set("uGlyphs", 1);
  program_.Set("uAtlasSize", static_cast<float>(Atlas::kSize));
  program_.Set("uGlyphSpread", static_cast<float>(PictureCache::kGlyphSpread));

  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array records this binding, so it must be bound first. Upload relies on that to
  // reach the index buffer.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  SetFloatAttribute(0, 4, sizeof(UiVertex), offsetof(UiVertex, position));
  SetFloatAttribute(1, 2, sizeof(UiVertex), offsetof(UiVertex, uv));
  SetFloatAttribute(2, 4, sizeof(UiVertex), offsetof(UiVertex, box));
  SetFloatAttribute(3, 4, sizeof(UiVertex), offsetof(UiVertex, style));
  SetColorAttribute(4, offsetof(UiVertex, color));
  SetColorAttribute(5, offsetof(UiVertex, borderColor));
  SetColorAttribute(6, offsetof(UiVertex, lipColor));
  glBindVertexArray(0);
}

void UiPass::DrawLower(Renderer& renderer) {
  batcher_.Collect();
  // Quads collected before the clearing point at texels that are void, so they are collected
  // again.
  if (pictures_.ClearIfFull()) batcher_.Collect();
  Upload();

  std::span lower(batcher_.Batches());
  // Trims plain overlay batches off the end. From occluded, plain, models, plain, plain, the first
  // three remain, since a plain batch below models must be drawn before them.
  while (!lower.empty() && !lower.back().occluded && !lower.back().models) {
    lower = lower.first(lower.size() - 1);
  }
  lowerBatches_ = lower.size();
  Draw(lower, renderer);
}

void UiPass::DrawUpper(Renderer& renderer) {
  Draw(std::span(batcher_.Batches()).subspan(lowerBatches_), renderer);
}

void UiPass::WarmUp(Renderer& renderer) const {
  // Between them these use both programs, and the first one with and without the depth test. They
  // refer to quad 0, which must therefore exist.
  const UiBatcher::Batch ways[] = {
      {.quadCount = 1}, {.solid = true, .quadCount = 1}, {.occluded = true, .quadCount = 1}};
  if (!batcher_.Vertices().empty()) Draw(ways, renderer);
}

void UiPass::Draw(std::span<const UiBatcher::Batch> batches, Renderer& renderer) const {
  for (const UiBatcher::Batch& batch : batches) {
    if (batch.models) {
      // Bind turns depth writes off, but models need them to hide their own far sides.
      glDepthMask(GL_TRUE);
      renderer.DrawInset(*batch.models, batch.view, batch.projection, batch.scissor);
      continue;
    }
    Bind(batch.solid ? solidProgram_ : program_);
    // Rounds the edges and not the size, so that neighbouring scissors meet: 10.4 to 20.6 becomes
    // 10 to 21.
    const glm::ivec2 min(glm::round(batch.scissor.min));
    const glm::ivec2 max(glm::round(batch.scissor.max));
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    (batch.occluded ? glEnable : glDisable)(GL_DEPTH_TEST);
    DrawTriangles(batch.firstQuad * kIndicesPerQuad, batch.quadCount * kIndicesPerQuad);
  }
  // A depth mask or scissor left as it was would also limit later clears.
  glDepthMask(GL_TRUE);
  for (const GLenum feature : {GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_BLEND}) glDisable(feature);
  glBindVertexArray(0);
}

void UiPass::Upload() {
  const std::vector<UiVertex>& vertices = batcher_.Vertices();
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(UiVertex), vertices.data(),
               GL_STREAM_DRAW);
  if (vertices.size() / 4 <= indexedQuads_) return;

  // Doubled, so that a slowly growing interface seldom gets here: 100 quads make indices for 200.
  // The pattern never depends on the frame; quad 1 has 4, 5, 6, 4, 6, 7.
  indexedQuads_ = vertices.size() / 4 * 2;
  std::vector<std::uint32_t> indices;
  for (std::uint32_t quad = 0; quad < indexedQuads_; ++quad) {
    for (const std::uint32_t corner : kQuadIndices) indices.push_back(4 * quad + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(std::uint32_t), indices.data(),
               GL_STATIC_DRAW);
}

void UiPass::Bind(const GlProgram& program) const {
  program.Use();
  glBindVertexArray(vertexArray_);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, pictures_.GlyphTexture());
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, pictures_.SpriteTexture());
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // The shaders put out premultiplied colour, so the source is not multiplied by alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

}  // namespace millrace
