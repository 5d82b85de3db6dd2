/*
 * Rasterises a sprite's SVG source through SDL_image, straight from the string in memory.
 */
#include "platform/render/ui/sprite_surface.h"

#include <SDL_image.h>

#include "engine/core/log.h"
#include "engine/ui/graphics/sprite.h"

namespace millrace {

Surface DrawToSurface(const Sprite& sprite, glm::ivec2 size) {
  SDL_RWops* source = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
  Surface surface(IMG_LoadSizedSVG_RW(source, size.x, size.y), SDL_FreeSurface);
  // The loader leaves the stream open, so it is closed here, after success and failure alike.
  SDL_RWclose(source);
  if (!surface) Log::Error("The sprite '{}' cannot be drawn: {}", sprite.path, IMG_GetError());
  return surface;
}

}  // namespace millrace
