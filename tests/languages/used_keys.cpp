/*
 * Gathers the strings that are looked up as language keys, reading templates and tables as data
 * and sources as plain text. Three passes fill one map from key to file. emplace leaves an
 * existing entry alone, so the first file to mention a key is the one kept, and templates win over
 * tables, which win over sources. Texts without words are dropped once, after the last pass.
 */
#include "languages/used_keys.h"

#include <fstream>
#include <regex>
#include <set>

#include "engine/resources/resources.h"
#include "engine/resources/template.h"
#include "engine/ui/graphics/text.h"
#include "services/sdk_bundle_settings.h"

namespace millrace {
namespace {

using Keys = std::map<std::string, std::string>;

// The functions that take a key, and which of their arguments it is.
constexpr std::pair<std::string_view, int> kKeyTakers[] = {
    {"Util::SetText(", 1}, {"Util::SetTextFormat(", 1},   {"MsgTip(", 0},
    {"ShowTip(", 0},       {"RefLanguage::GetValue(", 0}, {"RefLanguage::GetValueParam(", 0},
    {"TextKey(", 0}};

// A table's Name and Desc are keys, except for these, which are shown as they stand or not at all.
const std::set<std::string> kPlainColumns = {"refdata/ceo.tsv:Desc", "refdata/housedata.tsv:Desc",
                                             "refdata/shop.tsv:Desc"};

// The folder name must match as a whole, in upper or lower case: "ui/DevTools/a.yaml" is left out,
// "ui/device/a.yaml" stays.
bool IsForDevelopers(const std::string& file) {
  static const std::regex kFolder("(^|/)dev(tools)?/", std::regex::icase);
  return std::regex_search(file, kFolder);
}

// A letter counts unless a "}" follows it with no "{" in between. In "Lv {0:F2}" the L is cut off
// from the "}" by the "{" and counts, while the F does not.
bool HasWords(const std::string& text) {
  static const std::regex kWord("[A-Za-wyz](?![^{]*\\})");  // Not a times sign, nor in "{0:F2}".
  return std::regex_search(text, kWord);
}

void AddFromLabels(const Node& node, const std::string& file, Keys& keys) {
  if (const auto label = node.Get<Text>()) keys.emplace(label->Key(), file);
  for (const auto& child : node.OwnedChildren()) AddFromLabels(*child, file, keys);
}

void AddFromTemplates(Keys& keys) {
  for (const std::string& file : Resources::List("")) {
    const std::string path = file.substr(0, file.rfind('.'));
    const bool isTemplate = path.starts_with("ui/") || path.starts_with("Prefab/") ||
                            path.starts_with("Scenes/") || path.starts_with("SDKBundle/");
    if (!isTemplate || !file.ends_with(".yaml") || IsForDevelopers(file)) continue;
    if (path == Veltro::SDKBundleSettings::SETTING_RESOURCES_PATH) continue;
    if (const Node* tree = LoadTemplate(path)) AddFromLabels(*tree, file, keys);
  }
}

void AddFromTables(Keys& keys) {
  for (const std::string& file : Resources::List("refdata")) {
    const std::string table = *Resources::ReadFile(file);
    const auto lines = Split(table, '\n');
    // The second line names the columns and the data starts on the third. at() throws on a table
    // with fewer than two lines.
    const auto columns = Split(lines.at(1), '\t');
    for (std::size_t column = 0; column < columns.size(); ++column) {
      const std::string name(columns[column]);
      if ((name != "Name" && name != "Desc") || kPlainColumns.contains(file + ":" + name)) continue;
      for (std::size_t line = 2; line < lines.size(); ++line) {
        const auto cells = Split(lines[line], '\t');
        if (column < cells.size()) keys.emplace(cells[column], file);
      }
    }
  }
}

// The string literals in one argument of a call, without those of the calls inside it. `code`
// begins after the opening bracket.
std::vector<std::string> LiteralsOfArgument(std::string_view code, int wanted) {
  std::vector<std::string> literals;
  bool continues = false;  // Neighbouring literals are one.
  int argument = 0;
  for (int depth = 0; depth >= 0 && !code.empty(); code.remove_prefix(1)) {
    const char c = code.front();
    if (c == '"') {
      const std::string_view literal = code.substr(1, code.find('"', 1) - 1);
      if (depth == 0 && argument == wanted) {
        (continues ? literals.back() : literals.emplace_back()) += literal;
        continues = true;
      }
      // Skips the text and one quote; the loop's own remove_prefix takes the other. Brackets and
      // commas inside a literal are thus not counted.
      code.remove_prefix(literal.size() + 1);
    } else if (c != ' ' && c != '\n') {
      // Any other character ends a run of neighbours: "Ab" "cd" gives the one key Abcd, but ok ?
      // "Ab" : "cd" gives two.
      continues = false;
      // The bracket that closes the call takes depth to -1 and ends the loop. Braces count as
      // well, so the comma in {1, 2} does not start a new argument.
      depth += (c == '(' || c == '{') - (c == ')' || c == '}');
      argument += c == ',' && depth == 0;
    }
  }
  return literals;
}

void AddFromSources(Keys& keys) {
  const std::filesystem::path project = Resources::Folder().parent_path();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(project / "src")) {
    // Relative to the project, so that a folder called dev further up the disk does not exclude
    // all the sources.
    const std::string file = entry.path().lexically_relative(project);
    if (!entry.is_regular_file() || IsForDevelopers(file)) continue;
    std::ifstream stream(entry.path());
    const std::string code(std::istreambuf_iterator<char>(stream), {});
    for (const auto& [call, argument] : kKeyTakers) {
      for (auto at = code.find(call); at != std::string::npos; at = code.find(call, at + 1)) {
        const std::string_view rest = std::string_view(code).substr(at + call.size());
        for (const std::string& key : LiteralsOfArgument(rest, argument)) keys.emplace(key, file);
      }
    }
  }
}

}  // namespace

std::map<std::string, std::string> UsedKeys() {
  Keys keys;
  AddFromTemplates(keys);
  AddFromTables(keys);
  AddFromSources(keys);
  std::erase_if(keys, [](const auto& key) { return !HasWords(key.first); });
  return keys;
}

}  // namespace millrace
