/*
 * Keeps RGBA pixels row by row from the top, so pixel (x, y) lies at y * width + x, and fills them
 * from OpenGL, copies between pictures and writes them as PNG.
 */
#include "platform/picture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/render/gl.h"

namespace millrace {

Picture Picture::ReadFramebuffer(glm::ivec2 size) {
  Picture picture(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels_.data());
  const auto row = [&](int y) { return picture.pixels_.begin() + y * size.x; };
  // OpenGL gives the bottom row first, so rows trade places around the middle. Of 5 rows, 0 swaps
  // with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
  // Whatever alpha the drawing left behind would make the saved picture see-through.
  for (glm::u8vec4& pixel : picture.pixels_) pixel.a = 255;
  return picture;
}

Color Picture::At(int x, int y) const {
  const Vec4 pixel = Vec4(pixels_.at(y * size_.x + x)) / 255.f;
  return {pixel.r, pixel.g, pixel.b, pixel.a};
}

void Picture::Paste(const Picture& other, glm::ivec2 at) {
  for (int y = 0; y < other.size_.y; ++y) {
    std::copy_n(&other.pixels_[y * other.size_.x], other.size_.x,
                &pixels_[(at.y + y) * size_.x + at.x]);
  }
}

void Picture::SavePng(const std::filesystem::path& file) const {
  std::error_code ignored;  // The write that follows reports it.
  std::filesystem::create_directories(file.parent_path(), ignored);
  // The surface borrows the pixels and does not free them; a row takes 4 bytes per pixel. SDL
  // wants a pointer that is not const, hence the cast.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<glm::u8vec4*>(pixels_.data()), size_.x, size_.y,
                                         32, size_.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw PlatformError(fmt::format("{} cannot be written ({}).", file.string(), SDL_GetError()));
  }
}

}  // namespace millrace
