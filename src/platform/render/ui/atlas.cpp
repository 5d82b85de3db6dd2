/*
 * Packs pictures against a skyline: `filled_` keeps how many rows are used in each strip of 8
 * texels, and Add places a picture on the lowest run of strips that is wide enough.
 */
#include "platform/render/ui/atlas.h"

#include <algorithm>
#include <span>

namespace millrace {

Atlas::Atlas(int channels) : format_(channels == 1 ? GL_RED : GL_RGBA) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, channels == 1 ? GL_R8 : GL_RGBA8, kSize, kSize);
  SetTextureSampling(GL_LINEAR);
}

Rect Atlas::Add(int width, int height, const std::uint8_t* pixels) {
  const int columns = (width + kColumnWidth - 1) / kColumnWidth;
  glm::ivec2 corner(0, kSize);
  for (int first = 0; first + columns <= std::ssize(filled_); ++first) {
    // A picture rests on the tallest strip below it. One 20 texels wide takes 3 strips, and of
    // equally low places the leftmost wins.
    const int top = std::ranges::max(std::span(filled_).subspan(first, columns));
    if (top < corner.y) corner = {first * kColumnWidth, top};
  }
  if (corner.y + height > kSize) {
    full_ = true;
    return {};
  }
  std::fill_n(filled_.begin() + corner.x / kColumnWidth, columns, corner.y + height);

  glBindTexture(GL_TEXTURE_2D, texture_);
  // Rows come without padding, while GL by default expects them to start at multiples of 4 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, width, height, format_, GL_UNSIGNED_BYTE,
                  pixels);
  return {corner, corner + glm::ivec2(width, height)};
}

// The old texels stay until they are overwritten, but places given out before may now be reused.
void Atlas::Clear() {
  filled_ = {};
  full_ = false;
}

}  // namespace millrace
