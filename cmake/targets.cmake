# How every target of the project is made.

# Contraction would fuse a * b + c and round it differently from one machine to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# g++ 12 reports overlapping copies inside std::string's operator+ that cannot happen.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)
# SDL asks for these; the precompiled header serves only files that define the same.
add_compile_definitions(_REENTRANT _DEFAULT_SOURCE _XOPEN_SOURCE=600)
include_directories(${PROJECT_SOURCE_DIR}/src)

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache, precompiled header included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The library headers that nearly every file includes, compiled once.
file(CONFIGURE OUTPUT common_headers.cpp CONTENT "")
add_library(common_headers OBJECT ${CMAKE_BINARY_DIR}/common_headers.cpp)
target_precompile_headers(common_headers PRIVATE
  <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
  <boost/describe/enum.hpp> <boost/describe/enumerators.hpp> <boost/mp11/algorithm.hpp>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <tsl/ordered_map.h>)

# Sets `out` to the sources in the given folders and below, less the files after EXCEPT.
function(millrace_sources out)
  cmake_parse_arguments(ARG "" "" EXCEPT ${ARGN})
  list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
  list(REMOVE_ITEM sources "" ${ARG_EXCEPT})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# An object library, so that the linker keeps components that only templates name.
function(millrace_library name)
  millrace_sources(sources ${ARGN})
  add_library(${name} OBJECT ${sources} ${CMAKE_BINARY_DIR}/common_headers.cpp)
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()

function(millrace_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE engine game platform)
  target_precompile_headers(${name} REUSE_FROM common_headers)
endfunction()
