#pragma once

#include <map>
#include <string>

namespace millrace {

// Every language key that the templates, the tables and the sources use, with a file that uses it.
// The developers' tools stay English and are left out, as are texts without words, like "x{0}".
std::map<std::string, std::string> UsedKeys();

}  // namespace millrace
