/*
 * Pulls events from libyaml one at a time and builds a tree of Yaml values from them by recursive
 * descent. The methods share event_, the current event: ParseValue starts with it on the first
 * event of a value and leaves it on the last, so a caller calls Next before each further value.
 * Finished anchored values are kept by name, and an alias returns the stored value. Errors in the
 * syntax are thrown as ContentError with file and line.
 */
#include <fmt/core.h>
#include <yaml.h>

#include <map>

#include "engine/resources/yaml.h"

namespace millrace {

// Builds Yaml values from libyaml's events.
class YamlParser {
 public:
  YamlParser(std::string_view text, std::string fileName)
      : file_(std::make_shared<const std::string>(std::move(fileName))) {
    yaml_parser_initialize(&parser_);
    // An empty string_view may hold a null pointer, which libyaml asserts against. The text is not
    // copied, so it must outlive the parser.
    const char* bytes = text.empty() ? "" : text.data();
    yaml_parser_set_input_string(&parser_, reinterpret_cast<const unsigned char*>(bytes),
                                 text.size());
  }
  YamlParser(const YamlParser&) = delete;
  ~YamlParser() {
    yaml_event_delete(&event_);
    yaml_parser_delete(&parser_);
  }

  Yaml ParseDocument() {
    Next();
    // The first Next takes the stream start. A stream end straight after it means empty or
    // comment-only text, which gives a value that holds just its file and line.
    if (Next() == YAML_STREAM_END_EVENT) return Here();
    Next();
    Yaml document = ParseValue(0);
    Next();
    // After the document's end event, a second document would show up here as another document
    // start.
    if (Next() != YAML_STREAM_END_EVENT) Here().Fail("a file holds one document");
    return document;
  }

 private:
  // Bounds on what a hostile file can ask for, through nesting or through aliases of aliases.
  static constexpr int kMaxDepth = 100;
  static constexpr std::size_t kMaxValues = 200'000;

  struct Anchored {
    Yaml value;
    std::size_t valueCount;
  };

  yaml_event_type_t Next() {
    // Frees the strings of the last event, so pointers into event_ die with each call and text has
    // to be copied out first.
    yaml_event_delete(&event_);
    if (!yaml_parser_parse(&parser_, &event_)) {
      // libyaml counts lines from 0, hence the + 1.
      throw ContentError(fmt::format("{}:{}: {}", *file_, parser_.problem_mark.line + 1,
                                     parser_.problem ? parser_.problem : "unreadable"));
    }
    return event_.type;
  }

  Yaml Here() const {
    Yaml value;
    value.file_ = file_;
    value.line_ = static_cast<int>(event_.start_mark.line) + 1;
    return value;
  }

  static std::string ToString(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
  }

  Yaml ParseValue(int depth) {
    Yaml value = Here();
    // Counts this value and, after the switch, all below it: an anchored [a, b] stores 3.
    const std::size_t countBefore = valueCount_++;
    if (depth > kMaxDepth || valueCount_ > kMaxValues) value.Fail("the document is too large");
    std::string anchor;
    switch (event_.type) {
      case YAML_ALIAS_EVENT:
        return ResolveAlias();
      case YAML_SCALAR_EVENT:
        anchor = ToString(event_.data.scalar.anchor);
        value.text_ = ToString(event_.data.scalar.value);
        // With "key:" the kind stays at its default, while an explicit "" is a scalar. Plain words
        // such as ~ or null are scalars too.
        if (!value.text_.empty() || event_.data.scalar.style != YAML_PLAIN_SCALAR_STYLE) {
          value.kind_ = Yaml::Kind::Scalar;
        }
        break;
      case YAML_SEQUENCE_START_EVENT:
        anchor = ToString(event_.data.sequence_start.anchor);
        value.kind_ = Yaml::Kind::List;
        while (Next() != YAML_SEQUENCE_END_EVENT) value.items_.push_back(ParseValue(depth + 1));
        break;
      default:
        anchor = ToString(event_.data.mapping_start.anchor);
        value.kind_ = Yaml::Kind::Map;
        while (Next() != YAML_MAPPING_END_EVENT) ParseEntry(value, depth + 1);
    }
    // Stored only once the body is complete, so an alias inside its own anchor cannot form a
    // cycle. A reused name replaces the earlier anchor for the aliases that follow.
    if (!anchor.empty()) anchors_[anchor] = {value, valueCount_ - countBefore};
    return value;
  }

  void ParseEntry(Yaml& map, int depth) {
    const Yaml key = ParseValue(depth);
    if (map.Find(key.Text())) key.Fail("'" + key.Text() + "' is given twice");
    Next();
    Yaml value = ParseValue(depth);
    // An error about an entry should point at its key, not at the first line of its body.
    value.line_ = key.line_;
    map.entries_.push_back({key.Text(), std::move(value)});
  }

  Yaml ResolveAlias() {
    const auto found = anchors_.find(ToString(event_.data.alias.anchor));
    if (found == anchors_.end()) Here().Fail("unknown alias");
    // Counts the target again as if written out. A list of 10 scalars counts 11, so a list of ten
    // aliases to it counts 1 + 10 * (1 + 11) = 121.
    valueCount_ += found->second.valueCount;
    return found->second.value;
  }

  std::shared_ptr<const std::string> file_;
  yaml_parser_t parser_{};
  yaml_event_t event_{};
  std::map<std::string, Anchored> anchors_;
  std::size_t valueCount_ = 0;
};

Yaml Yaml::Parse(std::string_view text, std::string fileName) {
  return YamlParser(text, std::move(fileName)).ParseDocument();
}

}  // namespace millrace
