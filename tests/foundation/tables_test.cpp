/*
 * Feeds small hand-written tables to the loaders and checks the rows, cells and error lines that
 * come out, then how a chosen language reaches the labels. Most tests put text in with Table and
 * read it with LoadTables; the first and third call the parser and the line reader directly.
 * TakeErrors hands over what was logged, so the tests pin down complaints as closely as values.
 */
#include "engine/core/host.h"
#include "engine/ui/graphics/text.h"
#include "foundation/save/local_save.h"
#include "foundation/tables/d2_table_mgr.h"
#include "foundation/tables/ref_rows.h"
#include "foundation/text/language_mgr.h"
#include "foundation/text/ref_language.h"
#include "foundation/util.h"
#include "support/foundation_test.h"

namespace millrace {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Cells = std::vector<std::string>;

using TablesTest = FoundationTest;

TEST_F(TablesTest, CellsAreTrimmedAndBadLinesLeftOut) {
  // The cell "surplus" goes because there are three columns, and the row "2 short" is filled up
  // with an empty cell. A line with a single cell is refused, and for a repeated key the first row
  // stays.
  const auto table = D2TableMgr::LoadTableByText(
      "t", "note\r\n\nA\t B\tC\r\n1\t x \ty\tsurplus\r\n\r\nlonely\n1\tagain\n2\tshort\n");
  EXPECT_EQ(table.columns, (Cells{"A", "B", "C"}));
  EXPECT_THAT(table.rows, ElementsAre(Cells{"1", "x", "y"}, Cells{"2", "short", ""}));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("表:t , 行:5"), HasSubstr("t : 键:1 , 行:6")));

  // The line with one space is taken for the column names, so there are no columns and the two
  // lines after it give no rows. The wholly empty line above was passed over instead.
  EXPECT_THAT(D2TableMgr::LoadTableByText("t", "note\n \n1\t2\n3\t4").rows, IsEmpty());
  EXPECT_THAT(TakeErrors(), ElementsAre("ParseTable fieldCnt null(fieldLine: 2), name: t"));
}

TEST_F(TablesTest, RowsKeepTheFilesOrderAndBadCellsReadAsNeutral) {
  Table("map", R"(Index|MapName|ShowZoo|FactoryType
                  07|first|TRUE|cow
                  2|second|yes|Llama
                  x|keyless||3
                  7|later|true|sheep)");
  LoadTables();
  Cells rows;
  for (const auto& [key, row] : RefMap::cacheMap()) {
    rows.push_back(
        Format("{0} {1} {2} {3}", key, row.MapName, row.ShowZoo, EnumName(row.FactoryType)));
  }
  // "07" and "7" are one key: the later row replaces the earlier but keeps its place in front. The
  // key "x" reads as 0 and an empty ShowZoo as false, both without an error, while "yes" and
  // "Llama" also turn into 0 but are reported. FactoryType takes a number as well as a name, so 3
  // is Sheep.
  EXPECT_THAT(rows, ElementsAre("7 later 1 Sheep", "2 second 0 0", "0 keyless 0 Sheep"));
  EXPECT_THAT(TakeErrors(), ElementsAre("表\"RefMap\"：第4行第ShowZoo列数据填写错误: yes",
                                        HasSubstr("FactoryType枚举不存在Llama")));
  EXPECT_EQ(RefMap::GetRef(1), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre("error RefMap key:1"));
}

TEST_F(TablesTest, ACellSplitsIntoTypedValues) {
  const Cells columns{"Numbers", "Kinds", "Empty"};
  const Cells cells{"1; x ;3", "diamond;1", ""};
  const RefLine line("RefTest", 3, columns, cells);
  // A part that is no number becomes 0 instead of vanishing, so the other parts keep their
  // positions.
  EXPECT_THAT(line.GetList<int>("Numbers"), ElementsAre(1, 0, 3));
  // Names match whatever their case, and 1 stands for Item.
  EXPECT_THAT(line.GetList<RewardType>("Kinds"),
              ElementsAre(RewardType::Diamond, RewardType::Item));
  // An empty cell gives no elements, not one empty string.
  EXPECT_THAT(line.GetList<std::string>("Empty"), IsEmpty());
}

TEST_F(TablesTest, AMissingColumnDropsTheRowOnlyIfItIsAnEnumeration) {
  Table("product", "Lv|Sped\n 1|0.5");
  Table("tipgift", "Index|Desc\n 1|gift");
  LoadTables();
  EXPECT_THAT(RefProduct::cacheMap(), SizeIs(1));
  EXPECT_THAT(RefTipGift::cacheMap(), IsEmpty());
  EXPECT_THAT(TakeErrors().back(), HasSubstr("tipgift表第3行解析错误"));
}

// Rows may stop early: Shop has no Spanish cell, and the second row has an empty Chinese one. The
// raw string holds a backslash and an n, which loading turns into a line break.
class LanguageTest : public FoundationTest {
 protected:
  LanguageTest() {
    Table("language", R"(Key|CN|DE|ES|FR|ID|IT|JA|KO|PT|RU|TH|TR|VI|ZH_TW
                         Shop|商店|Laden\nladen
                         Lv {0:F1}||Stufe {0:F1}|Nivel {1})");
    LoadTables();
  }

  LanguageMgr& language = LanguageMgr::Instance();
};

TEST_F(LanguageTest, TheSavedChoiceComesBeforeTheDevices) {
  using enum SystemLanguage;
  const std::pair<const char*, SystemLanguage> devices[] = {{"zh", ChineseSimplified},
                                                            {"zh_TW.UTF-8", ChineseTraditional},
                                                            {"zh-Hans-HK", ChineseSimplified},
                                                            {"pt-BR", Portuguese},
                                                            {"nl", English},
                                                            {"", English}};
  for (const auto& [tag, expected] : devices) {
    // Without this, Init would find the choice that the previous pass saved and ignore the new
    // tag.
    LocalSave::DeleteAll();
    Host::Get().language = tag;
    language.Init();
    EXPECT_EQ(LocalSave::GetInt("CurLanguage"), static_cast<int>(expected)) << tag;
  }
  // Even a number that names no language wins over the device's German. Lookups then fall back to
  // the key itself.
  LocalSave::SetInt("CurLanguage", 99);
  Host::Get().language = "de";
  language.Init();
  EXPECT_EQ(static_cast<int>(language.CurLang()), 99);
  EXPECT_EQ(RefLanguage::GetValue("Shop"), "Shop");
}

TEST_F(LanguageTest, LabelsFollowTheLanguageAndKeepTheirArguments) {
  language.Init();
  const auto label = [this] { return SpawnYaml("Text: Shop")->Get<Text>(); };
  const Handle<Text> authored = label(), level = label(), reused = label(), gone = label();
  for (Text* text : {level, reused, gone}) Util::SetTextFormat(text, "Lv {0:F1}", 2);
  // Text set directly cuts the label's tie to its format, so later language changes leave "12K"
  // alone.
  reused->SetText("12K");
  gone->GetNode().Destroy();
  Step();

  // The argument 2 was kept with the label and is formatted afresh as 2.0.
  language.SetCurLang(SystemLanguage::German);
  EXPECT_EQ(authored->GetText(), "Laden\nladen");
  EXPECT_EQ(level->GetText(), "Stufe 2.0");
  EXPECT_EQ(reused->GetText(), "12K");

  language.SetCurLang(SystemLanguage::Spanish);
  EXPECT_EQ(authored->GetText(), "Shop");
  // {1} asks for a second argument where only one was given, so the pattern is shown as it is,
  // with one error.
  EXPECT_EQ(level->GetText(), "Nivel {1}");
  EXPECT_THAT(TakeErrors(), SizeIs(1));
}

}  // namespace
}  // namespace millrace
