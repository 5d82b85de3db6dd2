/*
 * Compares the language table with the keys found in use, in both directions, then checks the
 * cells of each language for text, placeholders and glyphs. Faults are added as separate failures,
 * so one run lists them all.
 */
#include <regex>
#include <set>

#include "engine/resources/resources.h"
#include "engine/text/text_language.h"
#include "engine/text/text_layout.h"
#include "foundation/tables/ref_data_mgr.h"
#include "foundation/text/ref_language.h"
#include "languages/used_keys.h"
#include "support/engine_test.h"

namespace millrace {
namespace {

class LanguageTableTest : public EngineTest {
 protected:
  LanguageTableTest() { RefDataMgr::Instance().LoadAll(); }
};

// Stray braces count too.
std::multiset<std::string> Placeholders(const std::string& text) {
  // "{0:F1} of {1}}" gives "{0:F1}", "{1}" and "}". As a multiset, the result ignores order, which
  // a translation may change, but not how often a placeholder occurs.
  static const std::regex kPlaceholder(R"(\{[^{}]*\}|[{}])");
  return {std::sregex_token_iterator(text.begin(), text.end(), kPlaceholder), {}};
}

TEST_F(LanguageTableTest, HoldsExactlyTheKeysThatTheGameUses) {
  const auto used = UsedKeys();
  for (const auto& [key, file] : used) {
    if (!RefLanguage::Find(key)) ADD_FAILURE() << "No row for \"" << key << "\" of " << file;
  }
  for (const RefLanguage& row : RefLanguage::Rows()) {
    // The first cell of a row is its key.
    const std::string& key = row.texts.front();
    if (!used.contains(key)) ADD_FAILURE() << "Nothing uses \"" << key << "\"";
  }
}

TEST_F(LanguageTableTest, EveryCellIsFilledKeepsThePlaceholdersAndCanBeDrawn) {
  for (const Language& language : kLanguages) {
    // Must come before FontsCover, which is asked anew under each language.
    TextLanguage::Set(std::string(language.tag));
    // The names of all languages have to be drawable in each, whichever one is current.
    for (const Language& offered : kLanguages) EXPECT_TRUE(FontsCover(offered.name)) << offered.tag;
    for (const RefLanguage& row : RefLanguage::Rows()) {
      const std::string& key = row.texts.front();
      const std::string& text = row.texts[LanguageIndex(language.id)];
      SCOPED_TRACE(fmt::format("{} of \"{}\"", language.column, key));
      EXPECT_NE(text, "");
      EXPECT_EQ(Placeholders(text), Placeholders(key));
      EXPECT_TRUE(FontsCover(text)) << text;
    }
  }
}

}  // namespace
}  // namespace millrace
