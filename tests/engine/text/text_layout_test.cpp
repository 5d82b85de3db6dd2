/*
 * Checks text layout: glyph coverage, line breaking by script, shrinking to fit, alignment, colour
 * tags and translation. Most tests call Lay, which lays a string out in a box whose corner is at
 * the origin, and read lines, size or glyphs from the result. A box of size 0 sets no limit and so
 * gives the natural extent that other cases are measured against. The remaining tests go through
 * Text components in a scene, where the language decides the wording and the font.
 */
#include "engine/text/text_layout.h"

#include "engine/resources/palette.h"
#include "engine/scene/scene.h"
#include "engine/text/text_language.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

class TextTest : public EngineTest {
 protected:
  static TextLayout Lay(std::string_view text, Vec2 box, TextFormat format = {}) {
    return LayOutText(text, format, {{0, 0}, box});
  }
};

TEST_F(TextTest, EveryLanguageHasGlyphsAndFitsItsButton) {
  ASSERT_TRUE(Scene::Load("dev/languages"));
  Step();
  EXPECT_EQ(Scene::Top().Require("Canvas/Buttons")->ChildCount(), 15);
  for (const Handle<Text>& label : Scene::Top().GetAllInChildren<Text>()) {
    SCOPED_TRACE(label->GetText());
    EXPECT_TRUE(FontsCover(label->GetText()));
    EXPECT_FALSE(label->Overflows());
    ASSERT_FALSE(label->Layout().glyphs.empty());
    for (const PlacedGlyph& glyph : label->Layout().glyphs) {
      // Glyph 0 is what a font draws for a character it lacks.
      EXPECT_NE(glyph.id, 0u);
      EXPECT_TRUE(label->GetRect().LocalRect().Contains(glyph.position));
    }
  }
  // Hebrew shows that FontsCover can also say no, without which the checks above would prove
  // little.
  EXPECT_FALSE(FontsCover("שלום"));
}

TEST_F(TextTest, LinesBreakOnlyWhereTheScriptAllows) {
  const struct {
    const char* text;
    int lines;
  } cases[] = {
      {"one two three", 3}, {"one\n\ntwo", 3},      {"Donaudampfschiff", 1}, {"木材工場", 4},
      {"木。材", 2},        {"보상을 받으세요", 2}, {"โรงงานของคุณ", 1},      {"โรงงาน\u200Bของ", 2},
  };
  // In a box 1 unit wide a line breaks wherever it may, so the line count tells how many pieces
  // the text can be cut into. "木。材" gives 2, since the full stop may not start a line, and Thai
  // breaks only at U+200B.
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lay(text, {1, 0}).lineCount, lines) << text;
  EXPECT_EQ(Lay("one two\nthree", {1, 0}, {.wrap = false}).lineCount, 2);
}

// The text with "/" where its lines break. It takes a text without colour tags whose characters,
// spaces and U+200B aside, each have a glyph of their own.
std::string LinesOf(std::string_view text, const TextLayout& layout) {
  std::string lines;
  std::size_t glyph = 0;
  for (std::size_t i = 0, next = 0; i < text.size(); i = next) {
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so next ends up at the start of the
    // following one.
    for (next = i + 1; next < text.size() && (text[next] & 0xC0) == 0x80;) ++next;
    const std::string_view character = text.substr(i, next - i);
    if (character == "\u200B") continue;
    if (character != " ") {
      const std::vector<PlacedGlyph>& glyphs = layout.glyphs;
      // y grows upwards, so a glyph more than 1 unit below the one before it starts a new line.
      if (glyph > 0 && glyphs.at(glyph).position.y < glyphs[glyph - 1].position.y - 1) {
        // The space at which the line broke is dropped, so that "one two" broken in two reads
        // "one/two".
        if (lines.ends_with(' ')) lines.pop_back();
        lines += '/';
      }
      ++glyph;
    }
    lines += character;
  }
  return lines;
}

TEST_F(TextTest, KatakanaWordsStayWholeWhereTheLineCanBreakElsewhere) {
  const struct {
    const char* text;
    float ems;      // The box's width, at the full size of 30.
    int lineCount;  // The box's height; 0 is no limit.
    const char* lines;
    float size;
  } cases[] = {
      {"新しいトラックを10台", 5.5f, 0, "新しい/トラック/を10台", 30},
      {"工場1：トラック2を解放", 9, 0, "工場1：トラック/2を解放", 30},
      {"新しいｵﾉﾄﾗｯｸを買う", 5, 0, "新しい/ｵﾉﾄﾗｯｸ/を買う", 30},
      {"トラック・マシン", 5, 0, "トラック・/マシン", 30},
      // A text shrinks a little to keep a word whole, but no more than a tenth.
      {"オノトラック", 5.5f, 2, "オノトラック", 27.075f},
      {"オノトラック", 4, 2, "オノト/ラック", 30},
      {"スピードアップ！", 3, 0, "スピー/ドアッ/プ！", 30},
      // Hiragana, Chinese and Thai.
      {"ひらがなのことば", 3, 0, "ひらが/なのこ/とば", 30},
      {"木材工場卡车", 4, 0, "木材工/場卡车", 30},
      {"โรงงาน\u200Bของคุณ", 4, 0, "โรงงาน/ของคุณ", 30},
      // Latin words break nowhere inside; one wider than the line shrinks the text. A Vietnamese
      // syllable is a word to the layout: U+00A0 holds two that make one word together.
      {"TỰ ĐỘNG THU THẬP TRONG TOÀN THẾ GIỚI", 9, 0, "TỰ ĐỘNG THU/THẬP TRONG/TOÀN THẾ GIỚI", 30},
      {"TỰ ĐỘNG THU THẬP TRONG TOÀN THẾ GIỚI", 3, 0, "TỰ/ĐỘNG/THU/THẬP/TRONG/TOÀN/THẾ/GIỚI",
       24.435f},
      {"THU THẬP TRONG TOÀN THẾ GIỚI", 6, 0, "THU THẬP/TRONG/TOÀN THẾ/GIỚI", 30},
      {"THU THẬP TRONG TOÀN THẾ\u00A0GIỚI", 6, 0, "THU THẬP/TRONG/TOÀN/THẾ\u00A0GIỚI", 30},
  };
  for (const auto& [text, ems, lineCount, lines, size] : cases) {
    // Room for the given number of lines at full size, with 1 unit to spare: for two lines, (1 +
    // 1.15) * 30 + 1 = 65.5. A six-letter word in 5.5 ems needs a size of at most 165 / 6 = 27.5,
    // within a tenth of 30, so it stays whole; in 4 ems it would need 20, so it is broken instead.
    const float height = lineCount == 0 ? 0 : (1 + (lineCount - 1) * 1.15f) * 30 + 1;
    const TextLayout layout = Lay(text, {ems * 30, height});
    EXPECT_EQ(LinesOf(text, layout), lines) << text;
    EXPECT_NEAR(layout.size, size, 0.01f) << text;
    EXPECT_FALSE(layout.overflows) << text;
  }
}

TEST_F(TextTest, WrappedLinesAreEvenedOutInEachParagraph) {
  const float three = Lay("log log log", {0, 0}).extent.x;
  const TextLayout layout = Lay("log log log log\nlog", {three, 0});
  EXPECT_EQ(layout.lineCount, 3);
  // Filling lines greedily would put three words on the first line and one on the second. Evened
  // out they are two and two, so the widest line is "log log"; the paragraph after the newline
  // keeps a line of its own.
  EXPECT_FLOAT_EQ(layout.extent.x, Lay("log log", {0, 0}).extent.x);
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndReportsWhatCannotFit) {
  const Vec2 full = Lay("Upgrade", {0, 0}).extent;
  EXPECT_EQ(Lay("Upgrade", full).size, 30);

  const TextLayout squeezed = Lay("Upgrade", {full.x * 0.7f, 100});
  EXPECT_FALSE(squeezed.overflows);
  // A width of 0.7 allows a size of about 21. The lower bound catches text that shrinks much
  // further than it has to.
  EXPECT_THAT(squeezed.size, testing::AllOf(testing::Gt(19.5f), testing::Le(21.1f)));

  const TextLayout hopeless = Lay("Upgrade", {10, 100});
  EXPECT_TRUE(hopeless.overflows);
  // Shrinking stops at 14. The text then sticks out, but all seven glyphs are still placed.
  EXPECT_EQ(hopeless.size, 14);
  EXPECT_EQ(hopeless.glyphs.size(), 7u);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsBox) {
  const auto start = [](TextAlign align) {
    return Lay("Hi ", {400, 200}, {.align = align}).glyphs[0].position;
  };
  // Measured without the trailing space, which must take no part in aligning "Hi ".
  const Vec2 slack = Vec2(400, 200) - Lay("Hi", {0, 0}).extent;
  EXPECT_EQ(start(TextAlign::BottomLeft).x, 0);
  EXPECT_THAT(start(TextAlign::TopRight), IsNear(start(TextAlign::BottomLeft) + slack));
  EXPECT_THAT(start(TextAlign::Center), IsNear(start(TextAlign::BottomLeft) + slack / 2.f));
}

TEST_F(TextTest, ColourTagsNestAndBadInputStaysText) {
  const auto glyphs = Lay("a<color=red>b<color=#0000ff>c</color>d</color>e", {0, 0}).glyphs;
  std::vector<std::optional<Color>> colors;
  for (const PlacedGlyph& glyph : glyphs) colors.push_back(glyph.color);
  const Color red = PaletteColor("red");
  EXPECT_THAT(colors, testing::ElementsAre(std::nullopt, red, Color{0, 0, 1}, red, std::nullopt));

  EXPECT_EQ(Lay("<color=no>", {0, 0}).glyphs.size(), 10u);
  // The four glyphs are a, one for the cut-off sequence E6 97, z, and one for the lone F0.
  EXPECT_EQ(Lay("a\xE6\x97z\xF0", {0, 0}).glyphs.size(), 4u);
}

TEST_F(TextTest, TemplateTextFollowsTheLanguageAndTextFromCodeDoesNot) {
  const auto label = SpawnYaml("{RectTransform: [400, 60], Text: Shop}")->Get<Text>();
  EXPECT_EQ(label->Layout().glyphs.size(), 4u);
  TextLanguage::SetTranslator(
      [](const std::string& key) { return TextLanguage::Tag() == "en" ? key : "直"; });

  TextLanguage::Set("ja");
  EXPECT_EQ(label->GetText(), "直");
  const Font* japanese = label->Layout().glyphs.at(0).font;
  TextLanguage::Set("zh-CN");
  // Japanese and Chinese share this character's code point but draw it differently, so the font
  // has to change with the language.
  EXPECT_NE(label->Layout().glyphs.at(0).font, japanese);

  // Text set from code is no longer a key to translate, so the next change of language leaves it
  // alone.
  label->SetText("Shop");
  TextLanguage::Set("ko");
  EXPECT_EQ(label->GetText(), "Shop");
  EXPECT_EQ(label->Layout().glyphs.size(), 4u);
}

}  // namespace
}  // namespace millrace
