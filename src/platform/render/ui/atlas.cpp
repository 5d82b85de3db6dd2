#include "platform/render/ui/atlas.h"

namespace millrace {
namespace {

// Pictures of nearly the same height share a shelf.
constexpr int kShelfStep = 16;

}  // namespace

Atlas::Atlas(int channels) : format_(channels == 1 ? GL_RED : GL_RGBA) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexStorage2D(GL_TEXTURE_2D, 1, channels == 1 ? GL_R8 : GL_RGBA8, kSize, kSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

Rect Atlas::Add(int width, int height, const std::uint8_t* pixels) {
  Shelf* shelf = FindShelf(width, (height + kShelfStep - 1) / kShelfStep * kShelfStep);
  if (!shelf) {
    full_ = true;
    return {};
  }
  const Vec2 corner(shelf->used, shelf->top);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, shelf->used, shelf->top, width, height, format_,
                  GL_UNSIGNED_BYTE, pixels);
  shelf->used += width;
  return {corner, corner + Vec2(width, height)};
}

void Atlas::Clear() {
  shelves_.clear();
  full_ = false;
}

Atlas::Shelf* Atlas::FindShelf(int width, int height) {
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= kSize) return &shelf;
  }
  const int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
  if (top + height > kSize || width > kSize) return nullptr;
  return &shelves_.emplace_back(Shelf{top, height});
}

}  // namespace millrace
