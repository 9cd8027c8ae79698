find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(DEVICE REQUIRED IMPORTED_TARGET
                  sdl2 SDL2_image glesv2 freetype2 bullet openal pugixml libcrypto)
find_path(RECAST_HEADERS Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What every layer may use. GLM and nlohmann-json are headers only.
add_library(common_libraries INTERFACE)
target_link_libraries(common_libraries INTERFACE fmt::fmt)

# What only the engine's own source files may use.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_HEADERS})
target_link_libraries(engine_libraries INTERFACE PkgConfig::DEVICE Recast Detour DetourCrowd)
