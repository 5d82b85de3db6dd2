# The libraries that scripts/setup installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(ENGINE_PACKAGES REQUIRED IMPORTED_TARGET
  bullet fmt freetype2 harfbuzz libmd libunibreak sqlite3 yaml-0.1)
set(ENGINE_DEPENDENCIES PkgConfig::ENGINE_PACKAGES Recast Detour Threads::Threads)

pkg_check_modules(PLATFORM_PACKAGES REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer glesv2)
set(PLATFORM_DEPENDENCIES PkgConfig::PLATFORM_PACKAGES)
