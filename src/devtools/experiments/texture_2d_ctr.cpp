/*
 * Creates small textures that carry data for a shader, writes single pixels into them, and links
 * them to material properties. Both CreatNewTex overloads go through Replace and link only if it
 * succeeds. The component owns its texture, while materials hold weak references.
 */
#include "devtools/experiments/texture_2d_ctr.h"

#include "engine/core/log.h"

namespace millrace {

const RegisterComponent<Texture2DCTR> kTexture2DCTR;

std::shared_ptr<DataTexture> MakeDataTexture(Pixel size, TextureFormat format,
                                             TextureFilter filter) {
  if (size.x > 0 && size.y > 0) return std::make_shared<DataTexture>(size, format, filter);
  Log::Error("纹理大小不对");
  return nullptr;
}

// Goes column by column and leaves out the end itself: (2, 3) gives (0, 0), (0, 1), (0, 2), (1,
// 0), (1, 1), (1, 2). A zero or negative side gives an empty list.
std::vector<Pixel> PixelsBelow(Pixel end) {
  std::vector<Pixel> pixels;
  for (int x = 0; x < end.x; ++x) {
    for (int y = 0; y < end.y; ++y) pixels.emplace_back(x, y);
  }
  return pixels;
}

void MarkPixels(DataTexture* texture, std::span<const Pixel> pixels, bool white) {
  if (!texture) return Log::Error("texture == null");
  for (const Pixel pixel : pixels) texture->SetPixel(pixel, white ? Color{} : Color{0, 0, 0, 1});
  // Applied once after the loop, so a range of pixels costs one update and not one for each pixel.
  texture->Apply();
}

std::shared_ptr<DataTexture> Texture2DCTR::Texture() const {
  if (!texture_) Log::Error("texture == null");
  return texture_;
}

void Texture2DCTR::CreatNewTex(const std::string& property, Pixel size, ShaderMaterial* material) {
  if (Replace(size, TextureFormat::R8, material)) Link(property, *material);
}

void Texture2DCTR::CreatNewTex(const std::string& property, Pixel size, ShaderMaterial* material,
                               const PixelColors& colors) {
  // A false result also covers a null material, which is why the material can be dereferenced
  // below.
  if (!Replace(size, TextureFormat::RGBA8, material)) return;
  for (const auto& [pixel, color] : colors) texture_->SetPixel({pixel.first, pixel.second}, color);
  texture_->Apply();
  Link(property, *material);
}

void Texture2DCTR::Link(const std::string& property, ShaderMaterial& material) const {
  material.properties[property] = std::weak_ptr<const DataTexture>(Texture());
}

// The old texture is given up even when no new one can be made. True means that both the texture
// and the material are there.
bool Texture2DCTR::Replace(Pixel size, TextureFormat format, const ShaderMaterial* material) {
  // Point filtering lets a shader read one pixel's exact value, not a blend with the neighbouring
  // copies' data.
  texture_ = MakeDataTexture(size, format, TextureFilter::Point);
  if (texture_ && !material) {
    Log::Error("material == null");
    texture_.reset();
  }
  return HasTexture();
}

}  // namespace millrace
