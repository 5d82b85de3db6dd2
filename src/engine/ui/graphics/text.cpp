/*
 * Keeps a label's source, which is literal text or a language key, and derives the shown text, the
 * layout and the preferred size from it on demand. The results are cached in mutable members; the
 * getters that use them call DropStaleResults first, so setters need only mark them as stale.
 */
#include "engine/ui/graphics/text.h"

#include "engine/resources/fields.h"
#include "engine/text/text_language.h"
#include "engine/ui/painter.h"

namespace millrace {
namespace {

constexpr int kStale = -1;
// Key returns a reference, so its empty answer must outlive the call.
const std::string kNoKey;

}  // namespace

const RegisterComponent<Text> kText;

const std::string& Text::GetText() const {
  if (!translate_) return source_;
  DropStaleResults();
  return translated_;
}

void Text::SetText(std::string text) { SetSource(std::move(text), false); }

const std::string& Text::Key() const { return translate_ ? source_ : kNoKey; }

void Text::SetKey(std::string key) { SetSource(std::move(key), true); }

void Text::SetSource(std::string source, bool translate) {
  if (source == source_ && translate == translate_) return;
  source_ = std::move(source);
  translate_ = translate;
  languageVersion_ = kStale;
}

void Text::DropStaleResults() const {
  // `format` is public and changes without notice, so it is compared with the copy that was last
  // used.
  if (languageVersion_ == TextLanguage::Version() && laidFormat_ == format) return;
  languageVersion_ = TextLanguage::Version();
  laidFormat_ = format;
  if (translate_) translated_ = TextLanguage::Translate(source_);
  layout_.reset();
  preferredSize_.reset();
}

const TextLayout& Text::Layout() const {
  DropStaleResults();
  const Rect box = GetRect().LocalRect();
  // The exchange must come first: behind a true `!layout_` it would be skipped, and the old box
  // would force another layout next time.
  if (std::exchange(laidBox_, box) != box || !layout_) layout_ = LayOutText(GetText(), format, box);
  return *layout_;
}

Vec2 Text::PreferredSize() const {
  DropStaleResults();
  // Does not depend on the rectangle, so a resize keeps it.
  if (!preferredSize_) preferredSize_ = LayOutText(GetText(), format, {}).extent;
  return *preferredSize_;
}

void Text::Paint(Painter& painter) const {
  const TextLayout& layout = Layout();
  if (layout.glyphs.empty()) return;
  // Text shrunk from 40 to 30 gives 0.75, so an outline of 4 is drawn as 3.
  const float shrunk = layout.size / format.size;
  const Color edge = outlineColor.WithAlpha(outlineColor.a * color.a);
  // Back to front: shadow, outline, face. The shadow is as wide as the outlined text.
  if (shadow != 0) painter.DrawText(layout, {edge, outline * shrunk, {0, -shadow * shrunk}});
  if (outline > 0) painter.DrawText(layout, {edge, outline * shrunk});
  painter.DrawText(layout, {.color = color, .tags = true});
}

void Text::Describe(Fields& field) {
  field("text", source_);
  field("translate", translate_);
  field("size", format.size);
  field("minSize", format.minSize);
  field("align", format.align);
  field("wrap", format.wrap);
  field("lineHeight", format.lineHeight);
  field("color", color);
  field("outline", outline);
  field("outlineColor", outlineColor);
  field("shadow", shadow);
  field("raycastTarget", raycastTarget);
}

}  // namespace millrace
