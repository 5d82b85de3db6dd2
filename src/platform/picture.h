#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/math.h"

namespace millrace {

// Pixels in main memory. Positions count from the top left.
class Picture {
 public:
  explicit Picture(glm::ivec2 size) : size_(size), pixels_(std::size_t(size.x) * size.y) {}
  // What the bound framebuffer holds.
  static Picture ReadFramebuffer(glm::ivec2 size);

  glm::ivec2 Size() const { return size_; }
  Color At(int x, int y) const;
  // `other` must fit.
  void Paste(const Picture& other, glm::ivec2 at);
  // Makes the folder if need be. Throws PlatformError when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

 private:
  glm::ivec2 size_;
  std::vector<glm::u8vec4> pixels_;
};

}  // namespace millrace
