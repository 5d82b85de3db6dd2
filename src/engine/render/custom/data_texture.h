#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

class Yaml;

// A size in pixels, or a pixel counted from the bottom left.
using Pixel = glm::ivec2;

void Read(const Yaml& yaml, Pixel& pixel);

enum class TextureFormat { R8, RGBA8 };
enum class TextureFilter { Point, Bilinear };

// Pixels that code writes and a custom shader reads. It starts white and has no mip levels.
class DataTexture {
 public:
  // Both sides are positive.
  DataTexture(Pixel size, TextureFormat format, TextureFilter filter);

  Pixel Size() const { return size_; }
  TextureFormat GetFormat() const { return format_; }
  TextureFilter Filter() const { return filter_; }

  // A pixel outside the texture is ignored. R8 keeps the red part alone.
  void SetPixel(Pixel pixel, Color color);
  // Shaders see no change until this is called.
  void Apply();

  // As of the last Apply, row by row; the version is another after each.
  const std::vector<std::uint8_t>& AppliedBytes() const { return applied_; }
  int Version() const { return version_; }

 private:
  std::size_t Channels() const { return format_ == TextureFormat::R8 ? 1 : 4; }

  Pixel size_;
  TextureFormat format_;
  TextureFilter filter_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t> applied_;
  int version_ = 0;
};

}  // namespace millrace
