/*
 * Gives checked access to parsed YAML values and makes changed copies of them. Asking for the
 * wrong shape throws through Fail, which puts the value's file and line in front. WithParameters
 * merges the passed values into the declared `params` and leaves the filling in to Substitute,
 * which walks lists and maps and builds a new tree.
 */
#include "engine/resources/yaml.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace millrace {
namespace {

std::string FillText(std::string text, const std::vector<Yaml::Entry>& parameters) {
  if (text.find("${") == text.npos) return text;
  for (const auto& [name, value] : parameters) {
    const std::string placeholder = "${" + name + "}";
    // Text is asked for only where the placeholder occurs, so a list or map parameter fails only
    // when put inside a longer text.
    if (text.find(placeholder) != text.npos) text = ReplaceAll(text, placeholder, value.Text());
  }
  return text;
}

}  // namespace

const std::string& Yaml::Text() const {
  if (IsList() || IsMap()) Fail("expected a single value");
  return text_;
}

const std::vector<Yaml>& Yaml::Items() const {
  if (IsScalar() || IsMap()) Fail("expected a list");
  return items_;
}

const std::vector<Yaml::Entry>& Yaml::Entries() const {
  if (IsScalar() || IsList()) Fail("expected a map");
  return entries_;
}

const Yaml* Yaml::Find(std::string_view key) const {
  const auto found = std::ranges::find(Entries(), key, &Entry::key);
  return found == entries_.end() ? nullptr : &found->value;
}

const Yaml& Yaml::At(std::string_view key) const {
  const Yaml* value = Find(key);
  if (!value) Fail(fmt::format("'{}' is missing", key));
  return *value;
}

Yaml Yaml::Substitute(const std::vector<Entry>& parameters) const {
  // An unknown "$name" stays as written, which lets a repeat fill in `$i` in a later pass.
  // "${name}" also starts with '$' but matches no key here and goes on to FillText.
  if (text_.starts_with('$')) {
    const auto found = std::ranges::find(parameters, text_.substr(1), &Entry::key);
    if (found != parameters.end()) return found->value;
  }
  Yaml result = MakeScalar(FillText(text_, parameters));
  // MakeScalar carries over file and line but makes a scalar, so a list, map or null needs its
  // kind back.
  result.kind_ = kind_;
  for (const Yaml& item : items_) result.items_.push_back(item.Substitute(parameters));
  for (const auto& [key, value] : entries_) {
    result.entries_.push_back({FillText(key, parameters), value.Substitute(parameters)});
  }
  return result;
}

Yaml Yaml::WithParameters(const Yaml* with) const {
  const Yaml* declared = Find("params");
  std::vector<Entry> parameters;
  if (declared) parameters = declared->Entries();
  if (with) {
    for (const auto& [name, value] : with->Entries()) {
      const auto parameter = std::ranges::find(parameters, name, &Entry::key);
      if (parameter == parameters.end()) value.Fail("unknown parameter '" + name + "'");
      // With `params` {size: 1, tint: ink} and `with` {size: 3}, size becomes 3 and tint stays
      // ink.
      parameter->value = value;
    }
  }
  // `params` has to go, or TemplateBuilder would take it for a component.
  return Without("params").Substitute(parameters);
}

Yaml Yaml::Without(std::string_view key) const {
  Yaml result = *this;
  // Removes only this map's own key; nested maps keep theirs.
  std::erase_if(result.entries_, [key](const Entry& entry) { return entry.key == key; });
  return result;
}

Yaml Yaml::MakeScalar(std::string text) const {
  Yaml scalar;
  scalar.kind_ = Kind::Scalar;
  scalar.file_ = file_;
  scalar.line_ = line_;
  scalar.text_ = std::move(text);
  return scalar;
}

std::string Yaml::Where() const { return fmt::format("{}:{}", file_ ? *file_ : "?", line_); }

void Yaml::Fail(std::string_view problem) const {
  throw ContentError(fmt::format("{}: {}", Where(), problem));
}

}  // namespace millrace
