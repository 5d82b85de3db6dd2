#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/render/custom/shader_material.h"
#include "engine/scene/component.h"

namespace millrace {

// By x and y.
using PixelColors = std::map<std::pair<int, int>, Color>;

// Null, and logged, unless both sides are positive.
std::shared_ptr<DataTexture> MakeDataTexture(Pixel size, TextureFormat format,
                                             TextureFilter filter);
// All pixels from the bottom left corner up to, but without, `end`.
std::vector<Pixel> PixelsBelow(Pixel end);
// Turns them white or black, and applies that. Without a texture it logs an error.
void MarkPixels(DataTexture* texture, std::span<const Pixel> pixels, bool white);

// Owns a data texture in which each copy in a combined mesh has one pixel.
class Texture2DCTR : public Component {
 public:
  bool HasTexture() const { return texture_ != nullptr; }
  // Null, and logged, when there is none.
  std::shared_ptr<DataTexture> Texture() const;

  void AddPoint(Pixel pixel) { AddPoints({&pixel, 1}); }
  void AddPoints(std::span<const Pixel> pixels) { MarkPixels(texture_.get(), pixels, true); }
  void RemovePoint(Pixel pixel) { RemovePoints({&pixel, 1}); }
  void RemovePoints(std::span<const Pixel> pixels) { MarkPixels(texture_.get(), pixels, false); }

  // These replace the texture by one of a single channel, or of colours, and link it. A bad size or
  // a null material is logged and leaves no texture.
  void CreatNewTex(const std::string& property, Pixel size, ShaderMaterial* material);
  void CreatNewTex(const std::string& property, Pixel size, ShaderMaterial* material,
                   const PixelColors& colors);
  void Link(const std::string& property, ShaderMaterial& material) const;

 private:
  bool Replace(Pixel size, TextureFormat format, const ShaderMaterial* material);

  std::shared_ptr<DataTexture> texture_;
};

}  // namespace millrace
