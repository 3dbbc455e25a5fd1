# Turns assets/ into one folder beside the programs. The script knows what changed, so it simply runs in every build.

find_program(NODE NAMES node nodejs REQUIRED)
add_custom_target(assets ALL
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/assets/build.mjs ${CMAKE_BINARY_DIR}/assets
  COMMENT "Building assets"
  VERBATIM)
