/*
 * Keeps two copies of a texture's pixels in main memory. SetPixel changes the working copy, and
 * Apply publishes it whole and raises the version, so half-finished edits never show in
 * AppliedBytes.
 */
#include "engine/render/custom/data_texture.h"

#include "engine/resources/fields.h"

namespace millrace {
namespace {

constexpr std::uint8_t kFull = 255;

}  // namespace

void Read(const Yaml& yaml, Pixel& pixel) {
  const auto parts = Read<std::vector<int>>(yaml);
  if (parts.size() != 2) yaml.Fail("expected two whole numbers");
  pixel = {parts[0], parts[1]};
}

// The order of the members matters: Channels() needs format_, and applied_ copies bytes_.
DataTexture::DataTexture(Pixel size, TextureFormat format, TextureFilter filter)
    : size_(size),
      format_(format),
      filter_(filter),
      bytes_(Channels() * size.x * size.y, kFull),
      applied_(bytes_) {}

void DataTexture::SetPixel(Pixel pixel, Color color) {
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= size_.x || pixel.y >= size_.y) return;
  const float parts[] = {color.r, color.g, color.b, color.a};
  // In an RGBA8 texture 4 pixels wide, pixel (1, 2) starts at byte 4 * (2 * 4 + 1) = 36.
  const std::size_t first = Channels() * (static_cast<std::size_t>(pixel.y) * size_.x + pixel.x);
  for (std::size_t i = 0; i < Channels(); ++i) {
    bytes_[first + i] = static_cast<std::uint8_t>(RoundToInt(Clamp01(parts[i]) * kFull));
  }
}

void DataTexture::Apply() {
  applied_ = bytes_;
  ++version_;
}

}  // namespace millrace
