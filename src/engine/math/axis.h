#pragma once

#include <boost/describe/enum.hpp>

namespace millrace {

// As a number, each is the index of its part of a vector.
BOOST_DEFINE_ENUM_CLASS(Axis, X, Y, Z)

}  // namespace millrace
