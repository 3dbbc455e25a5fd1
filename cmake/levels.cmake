# The level tool. Its library, with the solver, also serves the tests and the driver, and is fast in every build.

file(GLOB level_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/levels/*.cpp)
list(FILTER level_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(levels STATIC ${level_sources})
target_include_directories(levels PUBLIC ${PROJECT_SOURCE_DIR}/tools)
target_compile_options(levels PRIVATE -O2)
target_link_libraries(levels PRIVATE fmt::fmt nlohmann_json::nlohmann_json)

add_executable(pelmora-levels EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/tools/levels/main.cpp)
target_link_libraries(pelmora-levels PRIVATE levels fmt::fmt CLI11::CLI11)
