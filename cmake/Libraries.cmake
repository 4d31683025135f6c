# The third-party libraries. Those that every layer may see are in `open_libraries`; the engine alone links
# `wrapped_libraries`.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(WRAPPED REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl bullet openal freetype2 cairo sqlite3 libcurl libwebsockets)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)

add_library(open_libraries INTERFACE)
target_link_libraries(open_libraries INTERFACE fmt::fmt nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(open_libraries INTERFACE GLM_FORCE_CTOR_INIT)

add_library(wrapped_libraries INTERFACE)
target_link_libraries(wrapped_libraries INTERFACE PkgConfig::WRAPPED spdlog::spdlog ${RECAST_LIBRARY} ${DETOUR_LIBRARY})
