#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace millrace {

// A mistake in a content file. The text begins with "file:line: ".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One value of a YAML document, which remembers where it was written. The reader is strict: a
// repeated key, a second document or a value of the wrong shape throws ContentError. Anchors and
// aliases work.
class Yaml {
 public:
  struct Entry;

  static Yaml Parse(std::string_view text, std::string fileName);

  // Nothing was written, as in "Button:".
  bool IsNull() const { return kind_ == Kind::Null; }
  bool IsScalar() const { return kind_ == Kind::Scalar; }
  bool IsList() const { return kind_ == Kind::List; }
  bool IsMap() const { return kind_ == Kind::Map; }

  const std::string& Text() const;
  // Null counts as an empty list and as an empty map.
  const std::vector<Yaml>& Items() const;
  const std::vector<Entry>& Entries() const;
  // Null when the map has no such key.
  const Yaml* Find(std::string_view key) const;
  const Yaml& At(std::string_view key) const;

  // A copy in which the given parameters are filled in. A value that is just "$name" becomes the
  // parameter's value, of any shape; "${name}" inside a text or a key becomes its text.
  Yaml Substitute(const std::vector<Entry>& parameters) const;
  // The document with its own `params` filled in, each replaced by the entry of `with` (which may
  // be null) that has its name. A name that `params` does not declare is an error.
  Yaml WithParameters(const Yaml* with) const;
  // A copy of the map without that key.
  Yaml Without(std::string_view key) const;
  // A scalar that counts as written where this value was.
  Yaml MakeScalar(std::string text) const;

  // "file:line"
  std::string Where() const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  friend class YamlParser;
  enum class Kind { Null, Scalar, List, Map };

  Kind kind_ = Kind::Null;
  int line_ = 1;
  std::shared_ptr<const std::string> file_;
  std::string text_;
  std::vector<Yaml> items_;
  std::vector<Entry> entries_;
};

struct Yaml::Entry {
  std::string key;
  Yaml value;
};

}  // namespace millrace
