#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/gl.h"

namespace millrace {

// A texture that is filled with small pictures as they are needed, on shelves.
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
  struct Shelf {
    int top;
    int height;
    int used = 0;
  };

  Shelf* FindShelf(int width, int height);

  GlTexture texture_;
  GLenum format_;
  std::vector<Shelf> shelves_;
  bool full_ = false;
};

}  // namespace millrace
