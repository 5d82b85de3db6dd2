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
      EXPECT_NE(glyph.id, 0u);
      EXPECT_TRUE(label->GetRect().LocalRect().Contains(glyph.position));
    }
  }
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
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lay(text, {1, 0}).lineCount, lines) << text;
  EXPECT_EQ(Lay("one two\nthree", {1, 0}, {.wrap = false}).lineCount, 2);
}

TEST_F(TextTest, WrappedLinesAreEvenedOutInEachParagraph) {
  const float three = Lay("log log log", {0, 0}).extent.x;
  const TextLayout layout = Lay("log log log log\nlog", {three, 0});
  EXPECT_EQ(layout.lineCount, 3);
  EXPECT_FLOAT_EQ(layout.extent.x, Lay("log log", {0, 0}).extent.x);
}

TEST_F(TextTest, ShrinksNoMoreThanItMustAndReportsWhatCannotFit) {
  const Vec2 full = Lay("Upgrade", {0, 0}).extent;
  EXPECT_EQ(Lay("Upgrade", full).size, 30);

  const TextLayout squeezed = Lay("Upgrade", {full.x * 0.7f, 100});
  EXPECT_FALSE(squeezed.overflows);
  EXPECT_THAT(squeezed.size, testing::AllOf(testing::Gt(19.5f), testing::Le(21.1f)));

  const TextLayout hopeless = Lay("Upgrade", {10, 100});
  EXPECT_TRUE(hopeless.overflows);
  EXPECT_EQ(hopeless.size, 14);
  EXPECT_EQ(hopeless.glyphs.size(), 7u);
}

TEST_F(TextTest, AlignmentPlacesTheTextInItsBox) {
  const auto start = [](TextAlign align) {
    return Lay("Hi ", {400, 200}, {.align = align}).glyphs[0].position;
  };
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
  EXPECT_NE(label->Layout().glyphs.at(0).font, japanese);

  label->SetText("Shop");
  TextLanguage::Set("ko");
  EXPECT_EQ(label->GetText(), "Shop");
  EXPECT_EQ(label->Layout().glyphs.size(), 4u);
}

}  // namespace
}  // namespace millrace
