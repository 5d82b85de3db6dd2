#pragma once

#include <array>
#include <cstdint>

#include "platform/render/gl.h"

namespace millrace {

// A texture that is filled with small pictures as they are needed. Each goes where the
// texture is filled least, so that large and small ones pack closely.
class Atlas {
 public:
  static constexpr int kSize = 2048;

  // Of one byte a pixel or of four.
  explicit Atlas(int channels);

  // Where the picture went, in texels, its first row at min.y. When there is no room it gets an
  // empty place and the atlas counts as full.
  Rect Add(int width, int height, const std::uint8_t* pixels);
  bool IsFull() const { return full_; }
  void Clear();

  GLuint Texture() const { return texture_; }

 private:
  static constexpr int kColumnWidth = 8;

  GlTexture texture_;
  GLenum format_;
  std::array<int, kSize / kColumnWidth> filled_{};  // The rows used of each column.
  bool full_ = false;
};

}  // namespace millrace
