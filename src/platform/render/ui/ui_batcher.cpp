/*
 * Turns painted shapes into vertices in clip space and groups them into batches that keep the
 * painting order. Collect empties both lists and paints; the Draw methods then work out a quad,
 * its uv and its style under the current `state` and pass them to AddQuad. That drops what the
 * scissor hides and extends the last batch, or begins another when the scissor, the depth test or
 * the shader changes. Sprites and glyphs take their texels from the picture cache, so the quads
 * hold good just as long as its atlases do.
 */
#include "platform/render/ui/ui_batcher.h"

#include <glm/gtc/packing.hpp>

#include "engine/core/host.h"
#include "engine/ui/graphics/model_preview.h"

namespace millrace {
namespace {

// Texels of a glyph's field that its soft edge needs beyond its outline.
constexpr float kGlyphFringe = 3;
// Further from a shape's edge than this, anti-aliasing changes nothing.
constexpr float kEdgePixels = 2;
// Of the screen. A solid area of that size is worth the two draws that it adds.
constexpr float kLargeShare = 1.f / 6;
// How far a sprite may swell before it is drawn anew at a larger size.
constexpr float kSwell = 1.15f;

// Darker and a little richer, as paint is in shade.
Color Shade(Color face) {
  // The factor falls with the value, which spreads the channels apart: 1 becomes 0.8, while 0.5
  // becomes 0.33.
  const auto darken = [](float part) { return part * (0.52f + 0.28f * part); };
  return {darken(face.r), darken(face.g), darken(face.b), face.a};
}

Rect Grown(Rect rect, float by) { return {rect.min - by, rect.max + by}; }

// Atlas rows run downward.
Rect Upright(Rect texels) { return {{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}}; }

// Written as a negation so that a rectangle with NaN in it counts as empty too.
bool IsEmpty(Rect rect) { return !(rect.min.x < rect.max.x && rect.min.y < rect.max.y); }

bool IsLarge(Rect pixels) {
  const Vec2 share = pixels.Size() / Host::Get().screenSize;
  return !IsEmpty(pixels) && share.x * share.y >= kLargeShare;
}

Rect RelativeTo(Rect rect, Vec2 origin) { return {rect.min - origin, rect.max - origin}; }

float Kind(UiShape shape) { return static_cast<float>(shape); }

}  // namespace

void UiBatcher::Collect() {
  vertices_.clear();
  batches_.clear();
  PaintAll();
}

void UiBatcher::DrawPanel(const PanelShape& panel) {
  const PanelStyle& style = panel.style;
  // A panel without a face may still show its border.
  if (panel.color.a <= 0 && style.border <= 0) return;
  Rect shape = panel.rect;
  // The soft edge reaches past the shape, so the quad needs room for it and for a pixel of
  // anti-aliasing.
  Rect quad = Grown(shape, style.softness + 1 / PixelsPerUnit());
  if (panel.fill < 1) {
    // A bar keeps its round end until it is too short for one; the rest is cut from the shape.
    const float end = shape.min.x + shape.Size().x * panel.fill;
    // Take a bar from x 0 that is 100 wide and 20 high, with radius 10. At a fill of 0.3 the shape
    // ends at 30. At 0.1 it stays 20 wide to keep its curve, and the quad cuts it at 10 plus the
    // margin.
    const float roundness = std::min({2 * style.radius, shape.Size().x, shape.Size().y});
    const float margin = quad.max.x - shape.max.x;
    shape.max.x = std::max(end, shape.min.x + roundness);
    quad.max.x = end + margin;
  }
  Color border = style.borderColor;
  // The border fades along with the face, but keeps its own alpha where there is no face.
  if (panel.color.a > 0) border.a *= panel.color.a;
  const UiVertex vertex{.box = {shape.Size() / 2.f, style.radius, style.border},
                        .style = {Kind(UiShape::Panel), style.lip, style.gloss, style.softness},
                        .color = Pack(panel.color),
                        .borderColor = Pack(border),
                        .lipColor = Pack(style.lipColor.value_or(Shade(panel.color)))};

  // Within this distance of the edge, the corners, border, lip or softness can alter the colour.
  // Further in, a panel without gloss is of one colour, so the solid shader can fill it.
  const float rim = std::max(style.radius, style.border) + std::abs(style.lip) + style.softness;
  const Rect face = Grown(shape, -rim - kEdgePixels / PixelsPerUnit());
  if (style.gloss <= 0 && panel.fill >= 1 && IsLarge(VisiblePart(face))) {
    return AddSplitShape(quad, face, shape.Center(), vertex, true);
  }
  AddQuad(quad, RelativeTo(quad, shape.Center()), vertex);
}

void UiBatcher::DrawHole(const PanelShape& hole) {
  const glm::mat2 toClip(Vec2(state.toClip[0]), Vec2(state.toClip[1]));
  // The inverse below needs a matrix that is neither singular nor infinite.
  if (!std::isnormal(glm::determinant(toClip))) return;
  // The point of the current space that lands on the middle of the screen, where clip x and y are
  // 0.
  const Vec2 middle = glm::inverse(toClip) * -Vec2(state.toClip[3]);
  // The whole diagonal, though half would reach the corners. For 1920 by 1080 pixels at 2 per unit
  // on both axes, that is about 1101 units each way.
  const float reach = glm::length(Host::Get().screenSize) / PixelsPerUnit();
  const Rect opening = Grown(hole.rect, hole.style.softness + kEdgePixels / PixelsPerUnit());
  // Includes the opening even when it lies off the screen, as the split needs its middle inside
  // the quad.
  const Rect quad{glm::min(middle - reach, opening.min), glm::max(middle + reach, opening.max)};
  AddSplitShape(quad, opening, hole.rect.Center(),
                {.box = {hole.rect.Size() / 2.f, hole.style.radius, 0},
                 .style = {Kind(UiShape::Hole), 0, 0, hole.style.softness},
                 .color = Pack(hole.color)},
                false);
}

void UiBatcher::DrawSprite(const SpriteShape& sprite) {
  // Comes before the cache is asked, so that a hidden sprite takes no room in the atlas.
  if (IsEmpty(VisiblePart(Grown(sprite.rect, sprite.outline)))) return;
  const Vec2 size = sprite.rect.Size();
  const float side = std::max(size.x, size.y);
  // What pops up is drawn once, at its final size, and not at each size that it passes through.
  const float scale =
      PixelsPerUnit() <= state.canvasScale * kSwell ? state.canvasScale : PixelsPerUnit();
  // With a canvas scale of 2, a sprite 100 units long is asked for at 200 pixels until it is shown
  // at more than 2.3 pixels per unit. At 3 it is asked for at 300.
  const auto& picture = pictures_.SpriteAt(*sprite.sprite, side * scale, sprite.outline / side);
  if (IsEmpty(picture.texels)) return;

  Rect quad{sprite.rect.min + size * picture.extent.min,
            sprite.rect.min + size * picture.extent.max};
  Rect uv = Upright(picture.texels);
  // The quad and its uv are cut by the same share, so a partly filled sprite is cropped and not
  // squeezed.
  quad.max.x = Lerp(quad.min.x, quad.max.x, sprite.fill);
  uv.max.x = Lerp(uv.min.x, uv.max.x, sprite.fill);
  AddQuad(quad, uv,
          {.style = {Kind(UiShape::Sprite), sprite.greyed, 0, 0}, .color = Pack(sprite.color)});
}

void UiBatcher::DrawText(const TextLayout& text, const TextInk& ink) {
  const float texel = text.size / PictureCache::kGlyphEm;
  // Growth stops short of the field's reach, or the edge would have no fringe left. At size 28 a
  // texel is 0.5 units, so growing by 2 units takes 4 texels, and 14 - 4 - 3 = 7 are unused on
  // each side.
  const float growth = std::min(ink.grow / texel, PictureCache::kGlyphSpread - kGlyphFringe);
  const float unused = std::max(PictureCache::kGlyphSpread - growth - kGlyphFringe, 1.f);
  for (const PlacedGlyph& glyph : text.glyphs) {
    const auto& picture = pictures_.Glyph(*glyph.font, glyph.id);
    if (IsEmpty(picture.texels)) continue;
    const Vec2 origin = glyph.position + ink.offset;
    const Rect quad{origin + picture.extent.min * text.size,
                    origin + picture.extent.max * text.size};
    const bool tagged = ink.tags && glyph.color;
    const Color color = tagged ? glyph.color->WithAlpha(glyph.color->a * ink.color.a) : ink.color;
    // Both rectangles lose the same number of texels, so the glyph keeps its place and size.
    // Upright comes last, because Grown expects min below max.
    AddQuad(Grown(quad, -unused * texel), Upright(Grown(picture.texels, -unused)),
            {.style = {Kind(UiShape::Glyph), growth, 0, 0}, .color = Pack(color)});
  }
}

void UiBatcher::DrawModels(const ModelPreview& preview) {
  const Rect visible = VisiblePart(preview.GetRect().LocalRect());
  if (IsEmpty(visible)) return;
  const auto [view, toRect] = preview.Frame();
  // Across and up it goes where the rectangle is drawn; its depth is its own.
  Mat4 projection = glm::transpose(state.toClip * toRect);
  // glm indexes columns, so the matrices are transposed to swap the row that yields z, and turned
  // back below.
  projection[2] = glm::transpose(toRect)[2];
  batches_.push_back({.scissor = visible,
                      .models = &preview.GetNode(),
                      .view = view,
                      .projection = glm::transpose(projection)});
}

void UiBatcher::AddQuad(Rect rect, Rect uv, UiVertex vertex, bool solid) {
  if (IsEmpty(VisiblePart(rect))) return;
  // Only the last batch may grow: joining an earlier one would change what is painted over what.
  if (batches_.empty() || batches_.back().models || batches_.back().scissor != state.scissor ||
      batches_.back().occluded != state.occluded || batches_.back().solid != solid) {
    batches_.push_back({state.scissor, state.occluded, solid, vertices_.size() / 4});
  }
  ++batches_.back().quadCount;
  // Goes round the quad, as the index pattern 0, 1, 2, 0, 2, 3 in the pass expects.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    vertex.position = state.toClip * Vec4(glm::mix(rect.min, rect.max, corner), 0, 1);
    // What lies over everything is not cut by the camera's near and far planes either.
    if (!state.occluded) vertex.position.z = 0;
    vertex.uv = glm::mix(uv.min, uv.max, corner);
    vertices_.push_back(vertex);
  }
}

void UiBatcher::AddSplitShape(Rect quad, Rect middle, Vec2 center, const UiVertex& vertex,
                              bool solidMiddle) {
  // The middle goes first, so that the eight cells round it can share one batch.
  AddQuad(middle, RelativeTo(middle, center), vertex, solidMiddle);
  // Must ascend on both axes. With a quad from 0 to 10 and a middle from 3 to 7, the columns are 0
  // to 3, 3 to 7 and 7 to 10. Neighbours share exact coordinates and so leave no gap.
  const Vec2 lines[] = {quad.min, middle.min, middle.max, quad.max};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1) continue;
      const Rect cell{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      AddQuad(cell, RelativeTo(cell, center), vertex, !solidMiddle);
    }
  }
}

Rect UiBatcher::VisiblePart(Rect rect) const {
  const Vec4 center = state.toClip * Vec4(rect.Center(), 0, 1);
  if (IsEmpty(rect) || center.w <= 0) return {};
  // Absolute values give the upright box round a rotated rectangle. The w of the centre serves for
  // all of it.
  const Vec2 half = (glm::abs(Vec2(state.toClip[0])) * rect.Size().x +
                     glm::abs(Vec2(state.toClip[1])) * rect.Size().y) /
                    2.f;
  const auto toPixels = [&](Vec2 clip) {
    return (clip / center.w + 1.f) / 2.f * Host::Get().screenSize;
  };
  // Outside the scissor, min ends up beyond max, which IsEmpty catches.
  return {glm::max(toPixels(Vec2(center) - half), state.scissor.min),
          glm::min(toPixels(Vec2(center) + half), state.scissor.max)};
}

float UiBatcher::PixelsPerUnit() const {
  // Clip space is 2 wide, so one unit of it is half the screen. The scale is measured at the
  // origin of the current space, along the axis that is stretched more.
  const Vec2 toPixels = Host::Get().screenSize / (2 * state.toClip[3].w);
  return std::max(glm::length(Vec2(state.toClip[0]) * toPixels),
                  glm::length(Vec2(state.toClip[1]) * toPixels));
}

std::uint32_t UiBatcher::Pack(Color color) const {
  // The inherited alpha is applied here, once for each colour. Packing clamps the channels to 0 to
  // 1.
  return glm::packUnorm4x8({color.r, color.g, color.b, color.a * state.alpha});
}

}  // namespace millrace
