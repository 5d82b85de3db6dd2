#pragma once

#include <string>

#include "engine/text/text_layout.h"
#include "engine/ui/graphics/graphic.h"

namespace millrace {

// A label, on the screen or in the world. It wraps and shrinks to fit its rectangle and is never
// cut. The text of a template is a language key, and follows the language; text from code is shown
// as it is given.
class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  // As shown.
  const std::string& GetText() const;
  void SetText(std::string text);
  // Empty once SetText has been called.
  const std::string& Key() const;
  void SetKey(std::string key);

  // Worked out when first asked for, and again only after a change.
  const TextLayout& Layout() const;
  bool Overflows() const { return Layout().overflows; }
  // What it takes at its full size with no wrapping.
  Vec2 PreferredSize() const;

  void Paint(Painter& painter) const override;
  void Describe(Fields& field) override;

  TextFormat format;
  // Both in units at the full size; they shrink with the text. The shadow lies below it.
  float outline = 0;
  float shadow = 0;
  Color outlineColor{0, 0, 0, 1};

 private:
  void SetSource(std::string source, bool translate);
  void DropStaleResults() const;

  std::string source_;
  bool translate_ = true;

  mutable std::string translated_;
  mutable int languageVersion_ = -1;
  mutable TextFormat laidFormat_;
  mutable Rect laidBox_;
  mutable std::optional<TextLayout> layout_;
  mutable std::optional<Vec2> preferredSize_;
};

}  // namespace millrace
